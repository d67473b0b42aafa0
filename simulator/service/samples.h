// The books that the simulator lends. Their titles, authors and texts are invented.
#pragma once

#include <vector>

#include "simulator/service/lending_service.h"

namespace zel::sim {

/// The pages are drawn when asked for, on any thread, and need a QGuiApplication for their fonts.
std::vector<Loan> sampleLoans();

}  // namespace zel::sim
