// JSON from files and servers, where any value may have any type. Nothing here throws.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

using Json = nlohmann::json;

/// Nothing if the text is no JSON, or is nested so deeply that copying it could overflow the stack.
std::optional<Json> decodeJSON(std::string_view text);
std::string encodeJSON(const Json& value);

/// Null if `object` is no object or lacks the key.
const Json& field(const Json& object, const std::string& key);
/// A text as it is, a number in decimal, anything else as the empty text.
std::string textField(const Json& object, const std::string& key);
/// A number, or a text that is one.
std::optional<double> numberField(const Json& object, const std::string& key);

}  // namespace zel
