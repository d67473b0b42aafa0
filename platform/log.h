// Plain lines without levels. Access codes, keys and tokens never go here, nor addresses that hold them.
#pragma once

#include <functional>
#include <string>

namespace zel {

using Log = std::function<void(const std::string& line)>;

}  // namespace zel
