/*
 * Turns wheel notches into a pinch of two fingers, one above and one below the pointer. Turning
 * only collects notches; it is step() that begins a gesture and moves it on, so it has to be
 * called repeatedly. A gesture takes seven calls: one to begin it and six moves, the last of which
 * also ends it.
 */
#include "platform/qt/wheel_pinch.h"

namespace zel::qt {
namespace {

constexpr int kUpperFinger = 1'000'001;  // beyond the ids of any touch screen
constexpr int kLowerFinger = 1'000'002;
constexpr double kNotchFactor = 1.25;
constexpr double kNotchesAtOnce = 3;
constexpr double kMostNotchesWaiting = 6;
constexpr double kNearReach = 50;    // units; one notch from here is more than a tremble
constexpr double kEdgeMargin = 100;  // units; the reach after the most notches at once
constexpr int kSteps = 6;

}  // namespace

void WheelPinch::turn(Point pointer, double notches, const Rect& screen) {
    // Turning back drops what still waits: 3 notches and then -1 leave -1, not 2.
    if (notches * notches_ < 0) notches_ = 0;
    notches_ = std::clamp(notches_ + notches, -kMostNotchesWaiting, kMostNotchesWaiting);
    center_ = {std::clamp(pointer.x, screen.xMin, screen.xMax),
               std::clamp(pointer.y, screen.yMin + kEdgeMargin, screen.yMax - kEdgeMargin)};
}

void WheelPinch::step(Millis now) {
    if (!gesture_) return begin(now);
    ++gesture_->step;
    report(TouchPhase::Moved, now);
    if (gesture_->step < kSteps) return;
    report(TouchPhase::Canceled, now);
    gesture_.reset();
}

void WheelPinch::cancel() {
    notches_ = 0;
    gesture_.reset();
}

void WheelPinch::begin(Millis now) {
    // Takes whole notches and leaves the rest: of 4.5 waiting, 3 go now and 1.5 stay.
    const double notches = std::trunc(std::clamp(notches_, -kNotchesAtOnce, kNotchesAtOnce));
    if (notches == 0) return;
    notches_ -= notches;
    // Three notches reach 50 * 1.25^3, about 98 units, which is just within kEdgeMargin.
    const double farReach = kNearReach * std::pow(kNotchFactor, std::abs(notches));
    gesture_ = notches > 0 ? Gesture{center_, kNearReach, farReach} : Gesture{center_, farReach, kNearReach};
    report(TouchPhase::Began, now);
}

void WheelPinch::report(TouchPhase phase, Millis now) {
    const Point center = gesture_->center;
    const Point reach{0,
                      std::lerp(gesture_->fromReach, gesture_->toReach, static_cast<double>(gesture_->step) / kSteps)};
    touches_.finger(phase, kUpperFinger, center - reach, now);
    touches_.finger(phase, kLowerFinger, center + reach, now);
}

}  // namespace zel::qt
