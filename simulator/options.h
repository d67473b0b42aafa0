// The simulator's command line.
#pragma once

#include <string>
#include <vector>

#include "simulator/models.h"

namespace zel::sim {

struct Options {
    Model model = models().front();
    bool online = false;
    bool help = false;
};

/// Throws std::invalid_argument, with a message for the user.
Options parseOptions(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace zel::sim
