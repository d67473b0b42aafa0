// The substitution that the portal expects on codes, keys and the device id. It is a protocol, not a protection.
#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"
#include "shell/settings.h"

namespace zel {

class Scrambler {
public:
    Scrambler(const Settings& settings, const Device& device) : settings_(settings), device_(device) {}

    /// By the table of today's UTC day of the month. A character outside the alphabet passes unchanged.
    std::string encryption(std::string_view text) const;

private:
    const Settings& settings_;
    const Device& device_;
};

}  // namespace zel
