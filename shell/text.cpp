/*
 * Turns outside text into pieces, numbers and checked or encoded names. The number readers return
 * nothing unless the whole text fits, so callers can tell bad input from a real 0.
 */
#include "shell/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zel {
namespace {

constexpr double kLargestWholeNumber = 1e9;

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

// With '/' as separator, "/a//b/" gives "a", "" and "b". An empty text gives no pieces.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> pieces;
    if (text.starts_with(sep)) text.remove_prefix(1);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(sep), text.size());
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::optional<double> toNumber(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kWhiteSpace) + 1;

    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // "12px" stops before its end and fails. from_chars also reads "inf" and "nan", which
    // isfinite() turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> toWholeNumber(std::string_view text) {
    const auto number = toNumber(text);
    if (!number || *number != std::floor(*number)) return std::nullopt;
    // Clamped before the cast, since converting a double beyond the range of int is undefined:
    // "5000000000" gives 1000000000.
    return static_cast<int>(std::clamp(*number, -kLargestWholeNumber, kLargestWholeNumber));
}

bool isPlainName(std::string_view name) {
    // As signed chars, UTF-8 bytes from 0x80 up would be negative and count as control characters.
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7f; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), forbidden);
}

std::string percentEncoded(std::string_view value) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : value) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Unsigned, so that both indices stay within kHex: byte 0xC3 becomes "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace zel
