// What must hold of the screen and the loop once no finger is down and nothing moves.
#pragma once

#include <map>
#include <string>

#include "tests/soak/borrower.h"

namespace zel::soak {

/// Waits until the pages lie still and no reader is being rebuilt.
void comeToRest(Borrower& host);
/// Of every node, shown or not.
void requireFiniteCoordinates(Borrower& host);
/// In a reader: the position lies within the book and names the pages on screen, which lie flat in their place.
void requirePositionOnScreen(Borrower& host);

/// Notices listeners and timers that a scene has left behind.
class Leftovers {
public:
    /// `host` was just launched, and is at rest.
    explicit Leftovers(Borrower& host);
    void requireNone();

private:
    std::size_t listeners() const;

    Borrower& host_;
    std::size_t idleListeners_;
    std::size_t idleTasks_;
    std::map<std::string, std::size_t> readerListeners_;  ///< by scene, when it was first seen
};

}  // namespace zel::soak
