// What only the device itself knows or can do.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zel {

enum class PlatformName { Android, IOS, Desktop };

struct DeviceFacts {
    PlatformName platformName = PlatformName::Desktop;
    std::string model;
    std::string deviceID;
    Size pixels{720, 960};  ///< held in portrait
    double xDpi = 0;
    double yDpi = 0;
    double statusBarPixels = 0;
};

struct Connectivity {
    bool isConnected = true;
    bool isMobile = false;
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

using WallTime = std::chrono::sys_seconds;

/// Completions never run before the call has returned. Pass them through Scope::guard.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceFacts facts() const = 0;
    /// Polled several times a second, so it must be cheap.
    virtual Connectivity connectivity() const = 0;

    virtual WallTime wallClock() const = 0;
    /// Local time minus UTC at `time`.
    virtual std::chrono::seconds utcOffset(WallTime time) const = 0;

    virtual void keepAwake(bool awake) = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void exit() = 0;

    /// The app goes on running behind it. `pressed`, if given, gets the button's index from 0.
    virtual void showAlert(const Alert& alert, std::function<void(int button)> pressed) = 0;
    /// Calls back only with a decoded text: not when the patron cancels or there is no camera.
    virtual void scanQRCode(std::function<void(const std::string& text)> scanned) = 0;
};

}  // namespace zel
