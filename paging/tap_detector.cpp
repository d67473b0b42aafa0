/*
 * Follows one background touch at a time and reports taps to the action. A first tap starts
 * contTime_; a second one before it runs out makes a double, otherwise the timer reports a single.
 */
#include "paging/tap_detector.h"

#include <cmath>

namespace zel::paging {

TapDetector::TapDetector(Scope& scope, Node& background, const Pager& pager, const TapStyle& style, Action tapActionFn)
    : scope_(scope), pager_(pager), style_(style), tapActionFn_(std::move(tapActionFn)) {
    background.onTouch(scope, [this](const Touch& event) {
        bgTouchFn(event);
        return false;
    });
}

void TapDetector::bgTouchFn(const Touch& event) {
    // A pinch spoils both the touch being followed and a first tap still waiting.
    if (pager_.pinchf()) {
        finger_.reset();
        contTime_.cancel();
    } else if (event.began()) {
        finger_ = event.id;
    } else if (event.id == finger_) {
        const bool strayed = style_.stray ? std::abs(event.at.x - event.start.x) > *style_.stray : event.moved();
        if (strayed || event.lifted()) finger_.reset();
        if (!strayed && event.ended()) tapped(event.start);
    }
}

void TapDetector::tapped(Point at) {
    if (contTime_.pending()) {
        contTime_.cancel();
        return tapActionFn_(Tap::Double, at);
    }
    contTime_ = scope_.after(style_.window + 1ms, [this, at] {
        // Asked again, since a pinch may have begun during the wait.
        if (!pager_.pinchf()) tapActionFn_(Tap::Single, at);
    });
}

}  // namespace zel::paging
