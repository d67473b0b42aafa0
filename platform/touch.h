// One event of one finger, in content units.
#pragma once

#include <functional>

#include "platform/geometry.h"
#include "platform/loop.h"

namespace zel {

enum class TouchPhase { Began, Moved, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;  ///< the same for the life of a touch
    Point at;
    Point start;
    Millis time{0};

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
    /// Ended or canceled.
    bool lifted() const { return ended() || phase == TouchPhase::Canceled; }
};

/// Answers true to keep the event from everything behind.
using TouchListener = std::function<bool(const Touch&)>;

}  // namespace zel
