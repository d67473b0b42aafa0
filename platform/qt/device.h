// The device that the app really runs on.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/device.h"
#include "platform/qt/camera.h"
#include "platform/qt/system.h"

namespace zel::qt {

// Answers the app's questions about the device and carries out its requests, behind the Device
// interface. The facts and the way to open a camera are given at construction, with the system's
// own as defaults, so a caller can put others in their place. The window comes later through
// setWindow and is not owned; its QPointer, like the scanner's, turns null when the widget is
// destroyed.
class QtDevice : public Device {
public:
    explicit QtDevice(DeviceFacts facts = systemFacts(), OpenCamera openCamera = openSystemCamera)
        : facts_(std::move(facts)), openCamera_(std::move(openCamera)) {}

    /// Where alerts and the scanner appear.
    void setWindow(QWidget& window) { window_ = &window; }

    DeviceFacts facts() const override { return facts_; }
    Connectivity connectivity() const override;
    WallTime wallClock() const override;
    std::chrono::seconds utcOffset(WallTime time) const override;
    void keepAwake(bool awake) override;
    void openURL(const std::string& url) override;
    void exit() override;
    void showAlert(const Alert& alert, std::function<void(int button)> pressed) override;
    void scanQRCode(std::function<void(const std::string& text)> scanned) override;

private:
    DeviceFacts facts_;
    OpenCamera openCamera_;
    QPointer<QWidget> window_;
    QPointer<QWidget> scanner_;
    std::function<void()> releaseScreen_;
    mutable bool networkWatched_ = false;
};

}  // namespace zel::qt
