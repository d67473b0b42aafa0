// A phone or tablet whose connection the user switches, and whose camera sees the sample codes in turn.
#pragma once

#include <string>
#include <vector>

#include "platform/qt/device.h"
#include "platform/qt/http.h"

namespace zel::sim {

enum class Connection { WiFi, Mobile, Offline };

class PretendedDevice : public qt::QtDevice {
public:
    PretendedDevice(DeviceFacts facts, std::vector<std::string> codes);

    Connection connection = Connection::WiFi;

    Connectivity connectivity() const override {
        return {.isConnected = connection != Connection::Offline, .isMobile = connection == Connection::Mobile};
    }
};

/// Requests fail while the device is offline, although the service is right there.
class PretendedHttp : public qt::QtHttp {
public:
    PretendedHttp(const Files& files, const Device& device) : QtHttp(files), device_(device) {}

protected:
    Abort startGet(const std::string& url, Answered answered) override;
    Abort startDownload(const std::string& url, const Path& file, Downloaded downloaded) override;

private:
    std::string reachable(const std::string& url) const;

    const Device& device_;
};

}  // namespace zel::sim
