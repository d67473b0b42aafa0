// The devices that the simulator can pretend to be.
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"

namespace zel::sim {

struct Model {
    std::string name;
    std::string description;
    DeviceFacts facts;
};

/// The first is the default.
std::vector<Model> models();

}  // namespace zel::sim
