// How the stand-in service reads a request's path. It shares no code with the app, so that it can catch the app out.
#pragma once

#include <optional>
#include <string_view>

#include "simulator/service/lending_service.h"

namespace zel::sim {

using Arguments = std::vector<std::string>;

/// The decoded segments of `target` that stand where `pattern` has a "*", if all others are equal. An argument is
/// never empty, and holds nothing that should have been percent-encoded.
std::optional<Arguments> matchPath(std::string_view pattern, std::string_view target);

/// What `scrambled` may stand for: by today's table and, just after midnight UTC, also by yesterday's.
std::vector<std::string> unscramble(const Cipher& cipher, const std::string& scrambled, WallTime now);

}  // namespace zel::sim
