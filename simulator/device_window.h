// The app's window with the pretended device's status bar, and keys for what one would do to the device itself.
#pragma once

#include "platform/qt/host.h"
#include "platform/qt/window.h"
#include "simulator/pretended_device.h"

namespace zel::sim {

class DeviceWindow : public qt::Window {
public:
    static constexpr const char* kKeys =
        "Keys:\n"
        "  F2                rotate\n"
        "  F3                switch between Wi-Fi, mobile data and offline\n"
        "  F4                suspend and resume\n"
        "  Escape            the back key\n"
        "  Ctrl+wheel        pinch\n";

    DeviceWindow(qt::Host& host, PretendedDevice& device);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void decorate(QPainter& painter, const qt::Projection& projection) override;

private:
    void switchConnection();

    PretendedDevice& device_;
};

}  // namespace zel::sim
