// Tells what the fingers on the pages mean: one drags a turn or pans a zoomed view, two or three pinch.
//
// A gesture lasts from its first finger down to its last finger up and has one role at a time. One that begins while
// the pages move by themselves, or whose work is done, is spent: its fingers are counted and do nothing.
#pragma once

#include <functional>
#include <map>

#include "paging/page_turn.h"
#include "paging/zoom.h"
#include "paging/zoomed_pan.h"
#include "platform/touch_router.h"

namespace zel::paging {

/// Units that a finger must move sideways to drag. Vertical movement alone never counts.
inline constexpr double kDragThreshold = 20;

/// How a pinch that closes gets back to the fit size.
enum class PinchReturn {
    AtOnce,  ///< under the fingers, as it closes below 1.1
    Eased,   ///< after they lift at 1.05 or less
};

class Gestures {
public:
    struct Motions {
        PageRow& row;
        PageTurn& turn;
        Zoom& zoom;
        ZoomedPan& pan;
        std::function<bool()> busy;  ///< no finger may take hold of the pages now
    };

    Gestures(Scope& scope, TouchRouter& touches, const TouchGate& gate, const ReadingState& reading, Motions motions,
             PinchReturn pinchReturn);

    /// From a pinch's second finger until its last one lifts, also once it has returned to the fit size.
    bool pinchf() const { return pinchf_; }
    /// Fingers hold a zoomed view, which a new layout would snatch from them.
    bool holdsZoomedView() const { return role_ == Role::Pan || role_ == Role::Pinch; }

    /// Spends the gesture under way, for somebody else to move the pages.
    void spend();

private:
    enum class Role { Spent, Drag, Pan, Pinch };

    void turnPagefn(const Touch& event);
    void begin(const Touch& event);
    void move(const Touch& event);
    void lift(const Touch& event);

    bool pinchable() const { return touchPoints_.size() == 2 || touchPoints_.size() == 3; }
    Point pinchCenter() const;
    double pinchDistance() const;
    void beginPinch();
    void stepPinch();
    void endPinch();

    const TouchGate& gate_;
    const ReadingState& reading_;
    Motions motions_;
    PinchReturn pinchReturn_;

    std::map<int, Point> touchPoints_;  ///< by finger
    Role role_ = Role::Spent;
    bool pinchf_ = false;
    double lastX_ = 0;
    double oldDistance_ = 0;
};

}  // namespace zel::paging
