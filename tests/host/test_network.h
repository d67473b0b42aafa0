// HTTP without sockets: the stand-in service answers in-process, on the test's clock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "simulator/service/lending_service.h"

namespace zel::test {

/// One request on its way, for a test to meddle with.
struct Exchange {
    std::string path;  ///< as on the wire
    Millis delay = 10ms;
    bool fails = false;                  ///< as a transport error; the service never sees it
    std::optional<sim::Reply> replaced;  ///< the answer, in place of the service's

    bool has(const std::string& part) const { return path.find(part) != std::string::npos; }
    void answer(std::string body) { replaced = sim::Reply{.body = std::move(body)}; }
};

class TestNetwork : public Http {
public:
    TestNetwork(sim::LendingService& service, const Device& device, const Files& files)
        : service_(service), device_(device), files_(files) {}

    /// Sees every request as it is sent. Offline, they come marked as failing.
    std::function<void(Exchange&)> intercept;
    /// The paths of all requests, in the order sent.
    std::vector<std::string> requests;

    std::vector<std::string> requestsWith(const std::string& part) const;
    std::size_t inFlight() const { return pending_.size(); }

    /// Moves the network's clock on and completes the requests that are due.
    void advance(Millis elapsed);

protected:
    Abort startGet(const std::string& url, Answered answered) override;
    Abort startDownload(const std::string& url, const Path& file, Downloaded downloaded) override;

private:
    using Delivery = std::function<void(const std::optional<sim::Reply>&)>;
    Abort send(const std::string& url, Delivery deliver);

    sim::LendingService& service_;
    const Device& device_;
    const Files& files_;
    Millis now_{0};
    int sent_ = 0;
    std::map<std::pair<Millis, int>, std::function<void()>> pending_;
};

}  // namespace zel::test
