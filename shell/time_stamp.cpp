/*
 * Parses a date-time text and shifts it from the device's local time to UTC.
 */
#include "shell/time_stamp.h"

#include <cstdio>

namespace zel {

std::optional<WallTime> makeTimeStamp(const std::string& text, const Device& device) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4u-%2u-%2u%*1[A-Za-z]%2u:%2u:%2u", &y, &m, &d, &h, &min, &s) != 6) return {};
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    if (!date.ok()) return {};

    // At an offset of +2 hours, 14:30 becomes 12:30 UTC. The offset is looked up for 14:30 taken
    // as UTC.
    const WallTime asUTC = sys_days(date) + hours(h) + minutes(min) + seconds(s);
    return asUTC - device.utcOffset(asUTC);
}

}  // namespace zel
