/*
 * Passes a device camera's pictures to the Camera callbacks by way of a video sink. Queued signals
 * only say that something changed; deliver then reads whatever frame the sink holds by that time.
 */
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/qt/camera.h"

namespace zel::qt {
namespace {

class SystemCamera : public Camera {
public:
    explicit SystemCamera(const QCameraDevice& device) : camera_(device) {
        // Queued, so that nothing is reported before the owner listens.
        QObject::connect(
            &sink_, &QVideoSink::videoFrameChanged, &sink_, [this] { deliver(); }, Qt::QueuedConnection);
        // Neither callback is checked for being set, so the owner must set both before the event
        // loop runs again.
        QObject::connect(
            &camera_, &QCamera::errorOccurred, &sink_, [this] { onFailure(); }, Qt::QueuedConnection);
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

private:
    /// Only the latest frame, however many have queued up.
    void deliver() {
        const QVideoFrame frame = sink_.videoFrame();
        // When several signals find the same frame, the first stores it in delivered_ and the rest
        // compare equal, which saves converting it again.
        if (frame.isValid() && std::exchange(delivered_, frame) != frame) onFrame(frame.toImage());
    }

    QVideoSink sink_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoFrame delivered_;
};

QCameraDevice cameraFacingAway() {
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.position() == QCameraDevice::BackFace) return device;
    }
    // This is a null device if there is no camera, which zelOpenCamera turns into a null pointer.
    return QMediaDevices::defaultVideoInput();
}

}  // namespace
}  // namespace zel::qt

zel::qt::Camera* zelOpenCamera() {
    const QCameraDevice device = zel::qt::cameraFacingAway();
    return device.isNull() ? nullptr : new zel::qt::SystemCamera(device);
}
