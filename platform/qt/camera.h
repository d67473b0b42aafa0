// Where the scanner's pictures come from. A camera runs for as long as it lives.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

namespace zel::qt {

class Camera {
public:
    virtual ~Camera() = default;

    /// Both are called on the event loop.
    std::function<void(const QImage&)> onFrame;
    std::function<void()> onFailure;
};

/// Answers nothing if there is no camera.
using OpenCamera = std::function<std::unique_ptr<Camera>()>;

/// The device's own camera, through the module that lies beside the executable.
std::unique_ptr<Camera> openSystemCamera();

}  // namespace zel::qt

/// The module's one entry. The caller owns the camera.
extern "C" Q_DECL_EXPORT zel::qt::Camera* zelOpenCamera();
