// A device whose facts a test sets and whose doings it reads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/files.h"

namespace zel::test {

/// No margins and no status bar; size class 7.
inline const DeviceFacts kDesktop{.deviceID = "desktop-1", .pixels = {720, 960}};
/// Tall, with margins and a status bar; size class 6.
inline const DeviceFacts kPhone{PlatformName::Android, "Phone", "phone-1", {1080, 2280}, 420, 420, 63};
/// Size class 9.
inline const DeviceFacts kTablet{PlatformName::Android, "Tablet", "tablet-1", {1200, 1920}, 240, 240, 36};

class TestDevice : public Device {
public:
    DeviceFacts deviceFacts = kDesktop;
    Connectivity connection;
    /// The host moves it on with the loop's clock.
    std::chrono::sys_time<std::chrono::milliseconds> time =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + std::chrono::hours(12);
    std::chrono::seconds offset{0};

    std::vector<std::string> alerts;  ///< their titles
    std::vector<std::string> openedURLs;
    bool awake = false;
    bool exited = false;
    /// Set while the scanner is open; a test calls it with what the camera sees.
    std::function<void(const std::string&)> scanner;

    DeviceFacts facts() const override { return deviceFacts; }
    Connectivity connectivity() const override { return connection; }
    WallTime wallClock() const override { return std::chrono::floor<std::chrono::seconds>(time); }
    std::chrono::seconds utcOffset(WallTime) const override { return offset; }
    void keepAwake(bool keep) override { awake = keep; }
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    void exit() override { exited = true; }
    void showAlert(const Alert& alert, std::function<void(int)>) override { alerts.push_back(alert.title); }
    void scanQRCode(std::function<void(const std::string&)> scanned) override { scanner = std::move(scanned); }
};

/// Real files, of which any operation can be made to fail. It never waits for the disk.
class TestFiles : public Files {
public:
    /// Asked before each operation: "read", "write", "rename", "makeFolder" or "remove".
    std::function<bool(const std::string& operation, const Path& path)> fails;

    std::optional<std::string> read(const Path& file) const override {
        return failing("read", file) ? std::nullopt : Files::read(file);
    }
    bool write(const Path& file, std::string_view content, Sync = Sync::No) const override {
        return !failing("write", file) && Files::write(file, content, Sync::No);
    }
    bool rename(const Path& from, const Path& to) const override {
        return !failing("rename", to) && Files::rename(from, to);
    }
    bool makeFolder(const Path& folder) const override {
        return !failing("makeFolder", folder) && Files::makeFolder(folder);
    }
    bool remove(const Path& path) const override { return !failing("remove", path) && Files::remove(path); }

private:
    bool failing(const std::string& operation, const Path& path) const { return fails && fails(operation, path); }
};

}  // namespace zel::test
