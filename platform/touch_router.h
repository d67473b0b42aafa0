// Turns the device's fingers into touches and hands each event to the nodes under it, front to back, and then to
// the screen-wide listeners, until one keeps it.
//
// Only widgets hold on to a finger, so a listener may see a touch begin and never see it end. Whoever must know
// listens to `lifted` as well.
#pragma once

#include <map>
#include <memory>

#include "platform/stage.h"
#include "platform/touch.h"

namespace zel {

class TouchRouter {
public:
    TouchRouter(Loop& loop, const Stage& stage) : loop_(loop), stage_(stage) {}

    /// Events that no node kept.
    Signal<Touch> screenWide;
    /// Every touch's last event, after it was routed, whoever kept it.
    Signal<Touch> lifted;

    /// From the device. `time` is on the loop's clock. Events of a finger that is not down are dropped.
    void finger(TouchPhase phase, int id, Point at, Millis time);
    /// Cancels every touch under way.
    void cancelAll();
    /// Scrolls the scroll view at `at`, unless something covers it. A positive distance moves its content down.
    void wheel(Point at, double distance);

private:
    struct Finger {
        Point start;
        Point at;
        bool moving = false;
        std::shared_ptr<Node> heldBy;
    };

    void route(const Touch& event, std::shared_ptr<Node> heldBy);

    Loop& loop_;
    const Stage& stage_;
    std::map<int, Finger> fingers_;
};

}  // namespace zel
