// Plays the turns of a mouse wheel as pinches of two fingers about the pointer, one step in each frame.
//
// The fingers lie above and below the pointer, so that they never look like a page turn, and leave as canceled
// touches, so that they never look like taps.
#pragma once

#include <cmath>
#include <optional>

#include "platform/touch_router.h"

namespace zel::qt {

class WheelPinch {
public:
    explicit WheelPinch(TouchRouter& touches) : touches_(touches) {}

    /// Positive notches spread the fingers. They keep within `screen`.
    void turn(Point pointer, double notches, const Rect& screen);
    void step(Millis now);
    /// Whether turns are still being played, a step in each frame.
    bool running() const { return gesture_.has_value() || std::abs(notches_) >= 1; }
    /// Forgets what is left to play, for when the touches were canceled.
    void cancel();

private:
    struct Gesture {
        Point center;
        double fromReach = 0;  ///< of each finger from the centre
        double toReach = 0;
        int step = 0;
    };

    void begin(Millis now);
    void report(TouchPhase phase, Millis now);

    TouchRouter& touches_;
    Point center_;
    double notches_ = 0;  ///< still to be played
    std::optional<Gesture> gesture_;
};

}  // namespace zel::qt
