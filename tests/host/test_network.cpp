/*
 * Answers HTTP requests in-process and delivers the replies when a test moves the clock. Both
 * kinds of request go through send, which records the path, lets the test's hook alter the
 * exchange, takes the answer at once and queues its delivery under a due time. The callback runs
 * when advance reaches that time, unless the request was aborted first.
 */
#include "tests/host/test_network.h"

#include <algorithm>

#include "platform/qt/image_format.h"

namespace zel::test {

std::vector<std::string> TestNetwork::requestsWith(const std::string& part) const {
    std::vector<std::string> found;
    std::copy_if(requests.begin(), requests.end(), std::back_inserter(found),
                 [&](const std::string& path) { return path.find(part) != std::string::npos; });
    return found;
}

void TestNetwork::advance(Millis elapsed) {
    // Each delivery leaves the map before it runs, so it may send or abort requests without
    // upsetting the loop.
    now_ += elapsed;
    while (!pending_.empty() && pending_.begin()->first.first <= now_) pending_.extract(pending_.begin()).mapped()();
}

Http::Abort TestNetwork::send(const std::string& url, Delivery deliver) {
    const std::size_t pathStart = std::min(url.find('/', url.find("//") + 2), url.size());
    Exchange exchange{.path = url.substr(pathStart), .fails = !device_.connectivity().isConnected};
    requests.push_back(exchange.path);
    if (intercept) intercept(exchange);

    std::optional<sim::Reply> reply;
    if (!exchange.fails) reply = exchange.replaced ? *exchange.replaced : service_.answer(exchange.path);

    // The running number keeps requests with the same due time apart, in the order sent. The
    // minimum of 1 ms leaves a request sent from within a delivery for a later advance, so the
    // loop there ends.
    const std::pair key{now_ + std::max(exchange.delay, 1ms), ++sent_};
    pending_[key] = [deliver = std::move(deliver), reply = std::move(reply)] { deliver(reply); };
    return [this, key] { pending_.erase(key); };
}

Http::Abort TestNetwork::startGet(const std::string& url, Answered answered) {
    return send(url, [answered = std::move(answered)](const std::optional<sim::Reply>& reply) {
        answered({.isError = !reply, .response = reply ? reply->body : ""});
    });
}

Http::Abort TestNetwork::startDownload(const std::string& url, const Path& file, Downloaded downloaded) {
    return send(url, [this, file, downloaded = std::move(downloaded)](const std::optional<sim::Reply>& reply) {
        // A status such as 404, or a body that is not a readable image, counts as a failed
        // download and writes no file.
        const bool isImage = reply && reply->status / 100 == 2 && qt::isReadableImage(reply->body);
        downloaded(!isImage || !files_.write(file, reply->body));
    });
}

}  // namespace zel::test
