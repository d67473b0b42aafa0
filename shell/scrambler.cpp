/*
 * Swaps each character found in the key list for the one at the same place in a table picked by
 * the UTC day of the month.
 */
#include "shell/scrambler.h"

#include <array>

#include "shell/qotools.h"

namespace zel {

std::string Scrambler::encryption(std::string_view text) const {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(device_.wallClock())};
    const std::array tables{&settings_.gValueList1, &settings_.gValueList2, &settings_.gValueList3};
    // Day 1 takes gValueList2, day 2 gValueList3 and day 3 gValueList1.
    const std::string& table = *tables[static_cast<unsigned>(today.day()) % tables.size()];

    std::string scrambled(text);
    for (char& symbol : scrambled) {
        // Positions count from 1, and 0 means not found.
        if (const int position = qotools::getpos(symbol, settings_.gKeyList)) symbol = table[position - 1];
    }
    return scrambled;
}

}  // namespace zel
