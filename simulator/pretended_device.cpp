/*
 * Lets a connection switch and a list of codes steer the Qt device and HTTP client. The connection
 * is looked at when a request starts, so a later switch does nothing here to a download under way.
 */
#include "simulator/pretended_device.h"

#include "simulator/code_camera.h"

namespace zel::sim {

PretendedDevice::PretendedDevice(DeviceFacts facts, std::vector<std::string> codes)
    : QtDevice(std::move(facts), [codes = std::move(codes), scans = std::size_t{0}]() mutable {
          // Needs at least one code, as the count is taken modulo their number; three codes are
          // seen in the order 0, 1, 2, 0.
          return std::make_unique<CodeCamera>(codes.at(scans++ % codes.size()));
      }) {}

/// An empty address leads nowhere, which is a transport error like any other.
std::string PretendedHttp::reachable(const std::string& url) const {
    return device_.connectivity().isConnected ? url : std::string();
}

Http::Abort PretendedHttp::startGet(const std::string& url, Answered answered) {
    return QtHttp::startGet(reachable(url), std::move(answered));
}

Http::Abort PretendedHttp::startDownload(const std::string& url, const Path& file, Downloaded downloaded) {
    return QtHttp::startDownload(reachable(url), file, std::move(downloaded));
}

}  // namespace zel::sim
