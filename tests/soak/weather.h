// A network that delays, reorders, drops, cuts off and garbles answers, as often as it is set to.
#pragma once

#include "tests/soak/borrower.h"

namespace zel::soak {

class Weather {
public:
    static constexpr Millis kLongestDelay = 4s;

    Weather(Borrower& host, Dice& dice, Tally& tally);

    /// Another connection, or none, and another share of bad answers.
    void change();
    void clearUp();

private:
    void meddle(test::Exchange& exchange);

    Borrower& host_;
    Dice& dice_;
    Tally& tally_;
    int troublePercent_ = 0;
};

}  // namespace zel::soak
