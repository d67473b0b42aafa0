/*
 * Translates raw touches into calls on the page turn, the pan and the zoom. Begins and moves come
 * through turnPagefn, ends through lift; touchPoints_ counts the fingers between them, and role_
 * says which motion gets the moves. When the last finger lifts, or spend() is called, the role is
 * given up and its motion is told to finish.
 */
#include "paging/gestures.h"

#include <cmath>

namespace zel::paging {
namespace {

constexpr double kSnapBackRate = 1.1;
constexpr double kEaseBackRate = 1.05;
constexpr double kLeastRateChange = 0.001;
constexpr double kLeastPinchDistance = 1;  // units; fingers closer than this give no ratio worth having

}  // namespace

Gestures::Gestures(Scope& scope, TouchRouter& touches, const TouchGate& gate, const ReadingState& reading,
                   Motions motions, PinchReturn pinchReturn)
    : gate_(gate), reading_(reading), motions_(std::move(motions)), pinchReturn_(pinchReturn) {
    touches.screenWide.listen(scope, [this](const Touch& event) { turnPagefn(event); });
    // Ends are taken from here, as a bar or a dialog may keep them from the screen-wide listeners.
    touches.lifted.listen(scope, [this](const Touch& event) { lift(event); });
}

void Gestures::turnPagefn(const Touch& event) {
    if (gate_.touchesBlocked()) return spend();
    if (event.began() && gate_.inPageArea(event.start)) begin(event);
    // A finger that began outside the page area was never entered in touchPoints_, so its moves
    // are ignored even when it slides onto the pages.
    if (event.moved() && touchPoints_.contains(event.id)) move(event);
}

void Gestures::begin(const Touch& event) {
    // The finger is counted even while the pages are busy, so that the gesture lasts until it
    // lifts too.
    touchPoints_[event.id] = event.at;
    if (motions_.busy()) return;
    if (touchPoints_.size() > 1) {
        if (pinchable()) beginPinch();
    } else if (reading_.scalef) {
        role_ = Role::Pan;
        motions_.pan.grab(event);
    } else {
        role_ = Role::Drag;
        lastX_ = event.start.x;
    }
}

void Gestures::move(const Touch& event) {
    touchPoints_[event.id] = event.at;
    if (role_ == Role::Pinch) return stepPinch();
    // lastX_ stays at the start until the threshold is passed, so nothing is lost: a first move to
    // 25 units drags by all 25.
    if (std::abs(event.at.x - event.start.x) <= kDragThreshold) return;

    if (role_ == Role::Pan) motions_.pan.follow(event);
    if (role_ == Role::Drag) {
        const double step = event.at.x - std::exchange(lastX_, event.at.x);
        // Once the turn refuses a drag, the role is spent and the lift will not call release().
        if (!motions_.turn.drag(event.at.x, step)) role_ = Role::Spent;
    }
}

void Gestures::lift(const Touch& event) {
    if (touchPoints_.erase(event.id) == 0) return;
    if (gate_.touchesBlocked()) spend();
    if (!touchPoints_.empty()) {
        oldDistance_ = pinchDistance();  // or the finger's leaving would look like a pinch
        return;
    }

    pinchf_ = false;
    // The role is given up before the motion is called, so holdsZoomedView() is already false
    // while it finishes.
    switch (std::exchange(role_, Role::Spent)) {
        case Role::Drag: return motions_.turn.release(event.at.x - event.start.x);
        case Role::Pan: return motions_.pan.release(event);
        case Role::Pinch: return endPinch();
        case Role::Spent: return;
    }
}

// Fingers stay counted and pinchf_ stays as it was, so the rest of the gesture does nothing. A
// second call finds the role spent and has no effect.
void Gestures::spend() {
    const Role role = std::exchange(role_, Role::Spent);
    if (role == Role::Drag) motions_.turn.fallBack();
    if (role == Role::Pan) motions_.pan.letGo();
    if (role == Role::Pinch) endPinch();
}

// Needs at least one finger down, since it divides by their number.
Point Gestures::pinchCenter() const {
    Point sum;
    for (const auto& [id, point] : touchPoints_) sum = sum + point;
    return sum * (1.0 / static_cast<double>(touchPoints_.size()));
}

// The sum of the distances from the centre: two fingers 200 units apart give 200.
double Gestures::pinchDistance() const {
    const Point center = pinchCenter();
    double sum = 0;
    for (const auto& [id, point] : touchPoints_) sum += distance(point, center);
    return sum;
}

void Gestures::beginPinch() {
    if (pinchf_ && role_ == Role::Spent) return;  // this gesture has already returned to the fit size
    role_ = Role::Pinch;
    pinchf_ = true;
    oldDistance_ = pinchDistance();
    motions_.turn.abandon();
    motions_.pan.stop();
    motions_.zoom.beginPinch(pinchCenter());
}

void Gestures::stepPinch() {
    if (!pinchable()) return;
    // oldDistance_ moves on with each step, so the ratio is always to the previous one: from 200
    // to 220 at a rate of 1.5 the new rate is 1.65.
    const double before = std::exchange(oldDistance_, pinchDistance());
    if (std::min(before, oldDistance_) < kLeastPinchDistance) return;

    const double nowrate = reading_.nowrate;
    const double newRate = nowrate * oldDistance_ / before;
    const bool nearFit = motions_.row.screen().landscape() ? nowrate <= kSnapBackRate : nowrate < kSnapBackRate;
    if (pinchReturn_ == PinchReturn::AtOnce && nearFit && newRate < nowrate) {
        // pinchf_ stays set beside the spent role; beginPinch takes that pair as the sign to
        // refuse another pinch.
        role_ = Role::Spent;
        motions_.zoom.backToScaleFn();
    } else if (std::abs(newRate - nowrate) > kLeastRateChange) {
        motions_.zoom.mutiZoom(newRate);
    }
}

void Gestures::endPinch() {
    if (pinchReturn_ == PinchReturn::Eased && reading_.nowrate <= kEaseBackRate) {
        motions_.zoom.easeToFit();
    } else if (reading_.nowrate == 1) {
        motions_.zoom.backToScaleFn();
    }
}

}  // namespace zel::paging
