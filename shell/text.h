// Reading texts that come from files and servers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

/// An empty first piece is dropped, other empty pieces stay, and a separator at the end adds nothing.
std::vector<std::string> split(std::string_view text, char sep);

/// The finite decimal number that the whole text is, apart from white space around it.
std::optional<double> toNumber(std::string_view text);
/// The same for a whole number. One too large for an int gives the largest that still leaves room to count on.
std::optional<int> toWholeNumber(std::string_view text);

/// Whether a book code can name a folder without reaching outside the folder it is meant for.
bool isPlainName(std::string_view name);

/// As one segment of an address: all but letters, digits and "-._~" is encoded.
std::string percentEncoded(std::string_view value);

}  // namespace zel
