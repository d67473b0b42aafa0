/*
 * Troubles the app's network at random. The constructor hooks meddle() into the host's network,
 * where it may delay, drop, cut short or replace the answer to a request. change() draws a new
 * connection and a new share of troubled requests, and clearUp() sets that share to zero, so that
 * requests pass untouched.
 */
#include "tests/soak/weather.h"

namespace zel::soak {
namespace {

constexpr std::array kTroublePercents{0, 5, 15, 50};
constexpr int kLongestJitter = 400;  // milliseconds, enough for answers to overtake each other

/// None of these is a service's way of saying that a loan has ended.
std::string garbage(Dice& dice) {
    static const std::array<std::string, 10> kBodies{
        "",
        "<html>\xff\xfe",
        "..",
        "[]",
        "[null]",
        R"({"status":"success"})",
        R"([{"status":"success","message":{},"ticket":7,"vanekey":[],"cvtpage":1e308,"allpage":"x"}])",
        R"([{"status":"success","bookcode":"../B1","pages":1e99,"cvtpage":-1,"allpage":-1}])",
        std::string(5000, '['),
        std::string("\x89PNG\r\n\x1a\n") + std::string(100, '\xff')};
    return dice.among(kBodies);
}

}  // namespace

Weather::Weather(Borrower& host, Dice& dice, Tally& tally) : host_(host), dice_(dice), tally_(tally) {
    // The hook holds a pointer to this object, which must therefore stay in place while the host
    // makes requests.
    host.network.intercept = [this](test::Exchange& exchange) { meddle(exchange); };
}

void Weather::change() {
    host_.device.connection = {.isConnected = !dice_.oneIn(6), .isMobile = dice_.oneIn(2)};
    troublePercent_ = dice_.among(kTroublePercents);
}

void Weather::clearUp() {
    host_.device.connection = {};
    troublePercent_ = 0;
}

void Weather::meddle(test::Exchange& exchange) {
    ++tally_["monkey: requests"];
    if (troublePercent_ == 0 || exchange.fails) return;
    // In unsettled weather even a request that is spared below gets a short delay.
    exchange.delay = Millis(dice_.between(1, kLongestJitter));
    // At 15 percent, rolls of 1 to 15 go on to trouble and 16 to 100 return here.
    if (dice_.between(1, 100) > troublePercent_) return;

    switch (dice_.between(1, 4)) {
        case 1:
            exchange.delay = Millis(dice_.between(kLongestJitter, kLongestDelay.count()));
            ++tally_["monkey: requests answered late"];
            break;
        case 2:
            exchange.fails = true;
            ++tally_["monkey: requests dropped"];
            break;
        case 3: {
            const std::string whole = host_.service.answer(exchange.path).body;
            // The cut may fall anywhere, from an empty body to the whole one.
            exchange.answer(whole.substr(0, dice_.between(0, static_cast<int>(whole.size()))));
            ++tally_["monkey: requests answered in part"];
            break;
        }
        default: exchange.answer(garbage(dice_)); ++tally_["monkey: requests answered with garbage"];
    }
}

}  // namespace zel::soak
