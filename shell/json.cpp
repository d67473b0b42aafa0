/*
 * Converts between text and Json, and reads fields whose type cannot be relied on. Decoding checks
 * the nesting before it parses. The field readers build on one another, so a missing key is null
 * to field(), empty to textField() and no number to numberField().
 */
#include "shell/json.h"

#include <nlohmann/json.hpp>

#include "shell/text.h"

namespace zel {
namespace {

constexpr int kDeepestNesting = 100;

bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> decodeJSON(std::string_view text) {
    if (nestsTooDeeply(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string encodeJSON(const Json& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, const std::string& key) {
    // Static, so the returned reference stays valid; otherwise it points into `object`.
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::string textField(const Json& object, const std::string& key) {
    const Json& value = field(object, key);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

std::optional<double> numberField(const Json& object, const std::string& key) {
    return toNumber(textField(object, key));
}

}  // namespace zel
