// Date-time texts as seconds since the epoch.
#pragma once

#include <optional>
#include <string>

#include "platform/device.h"

namespace zel {

/// Reads a text such as "2026-03-05T14:30:00Z" as a time of the device's local clock; the zone is ignored.
std::optional<WallTime> makeTimeStamp(const std::string& text, const Device& device);

}  // namespace zel
