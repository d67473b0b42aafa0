/*
 * Splits a pattern and a request path at their slashes and compares them piece by piece,
 * percent-decoding what stands at a "*". Separately, it undoes a substitution cipher whose table
 * changes with the UTC day. Neither part keeps anything from one call to the next.
 */
#include "simulator/service/wire.h"

#include <QRegularExpression>

namespace zel::sim {
namespace {

/// How long a request that was scrambled before midnight may be under way.
constexpr std::chrono::minutes kMidnightGrace{5};

std::optional<std::string> decodeArgument(const QByteArray& segment) {
    // The check comes before decoding, which would not itself report a malformed escape: "a%2", a
    // bare space or an empty segment ends here.
    static const QRegularExpression kWellFormed(R"(\A(?:[A-Za-z0-9._~-]|%[0-9A-Fa-f]{2})+\z)");
    if (!kWellFormed.match(QString::fromLatin1(segment)).hasMatch()) return std::nullopt;
    return QByteArray::fromPercentEncoding(segment).toStdString();
}

QByteArrayList segments(std::string_view path) {
    return QByteArray(path.data(), std::ssize(path)).split('/');
}

std::string unscrambleAt(const Cipher& cipher, std::string text, WallTime time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    // The day of the month picks the table: of three, the 14th takes index 2, and the 31st and the
    // 1st both take index 1. There must be at least one table.
    const std::string& table = cipher.tables[static_cast<unsigned>(date.day()) % cipher.tables.size()];
    for (char& symbol : text) {
        // For a symbol that is not in the table, find gives npos, which is past the alphabet, so
        // the symbol stays as it is.
        if (const size_t at = table.find(symbol); at < cipher.alphabet.size()) symbol = cipher.alphabet[at];
    }
    return text;
}

}  // namespace

std::optional<Arguments> matchPath(std::string_view pattern, std::string_view target) {
    const QByteArrayList expected = segments(pattern);
    // Splitting comes before decoding, so a "%2F" stays inside its argument.
    const QByteArrayList given = segments(target);
    if (expected.size() != given.size()) return std::nullopt;
    Arguments arguments;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i] == "*") {
            const auto argument = decodeArgument(given[i]);
            if (!argument) return std::nullopt;
            arguments.push_back(*argument);
        } else if (expected[i] != given[i]) {
            return std::nullopt;
        }
    }
    return arguments;
}

std::vector<std::string> unscramble(const Cipher& cipher, const std::string& scrambled, WallTime now) {
    // At 00:03 the second time is 23:58 of the day before; from 00:05 on, both entries are equal.
    return {unscrambleAt(cipher, scrambled, now), unscrambleAt(cipher, scrambled, now - kMidnightGrace)};
}

}  // namespace zel::sim
