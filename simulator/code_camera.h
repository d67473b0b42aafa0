// A camera that is slowly pointed at a card with a QR code.
#pragma once

#include <QTimer>
#include <string>

#include "platform/qt/camera.h"

namespace zel::sim {

class CodeCamera : public qt::Camera {
public:
    explicit CodeCamera(const std::string& code, std::chrono::milliseconds frameTime = std::chrono::milliseconds(33));

private:
    QImage view() const;

    QImage card_;
    int frame_ = 0;
    QTimer shutter_;
};

}  // namespace zel::sim
