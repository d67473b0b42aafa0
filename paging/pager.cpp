#include "paging/pager.h"

namespace zel::paging {

Pager::Pager(Platform& platform, Scope& scope, Group& parent, ReadingState& reading, PagerClient& client,
             const PagerStyle& style)
    : reading_(reading),
      client_(client),
      row_(parent, platform.viewport(), reading, client),
      turn_(scope, row_, reading, style.turns, platform.artwork("image/mask1.png"),
            [this](std::optional<View> view, Arrival arrival) { turnEnded(view, arrival); }),
      zoom_(scope, row_, reading, [&client](bool zoomed) { client.showZoomed(zoomed); }),
      pan_(scope, row_, style.releaseGaps, [this](View view) { turnEnded(view, Arrival::Zoomed); }),
      gestures_(scope, platform.touches, client, reading, {row_, turn_, zoom_, pan_, [this] { return busy(); }},
                style.pinchReturn),
      pendingLayout_(scope, [this] { layOutIfAtRest(); }) {
    // An earlier pager may have been dropped on its way back to the fit size.
    if (reading.nowrate == 1) reading.scalef = false;
    row_.moveTo(row_.view());
    row_.layOut();
}

bool Pager::busy() const {
    return turn_.turningf() || awaitingPage_ || pan_.bigTurnf() || zoom_.animating();
}

void Pager::rearrangPageFn() {
    awaitingPage_ = false;
    pendingLayout_.start();
    layOutIfAtRest();
}

void Pager::pageStored(int n) {
    // A neighbour is not worth the zoomed view's place on its page, which a layout loses.
    if (row_.standsInFor(n) && (!reading_.scalef || view().holds(n))) pendingLayout_.start();
}

void Pager::layOutIfAtRest() {
    if (turn_.inHand() || pan_.moving() || zoom_.animating() || gestures_.holdsZoomedView()) return;
    pendingLayout_.stop();
    row_.layOut();
    // A background download may have brought the page before the load that was started for it.
    if (!row_.standsInFor(view().first) && !row_.standsInFor(view().last)) awaitingPage_ = false;
}

void Pager::turnEnded(std::optional<View> view, Arrival arrival) {
    if (view) row_.moveTo(*view);
    row_.layOut();
    if (!view) return;
    awaitingPage_ = arrival == Arrival::Animated;  // before the call, in which the fetch may already fail
    if (!client_.arrived(arrival)) awaitingPage_ = false;
}

void Pager::jumpchapter(int n) {
    const View target = row_.pagination().viewOf(n);
    if (target == view()) return;

    stopMotions();
    const TurnDir side = target.first > view().first ? TurnDir::Forward : TurnDir::Backward;
    if (reading_.scalef) {
        row_.bringIn(target, side);
        pan_.slide(side);
    } else {
        turn_.jump(target, side);
    }
    row_.moveTo(target);
}

void Pager::stopMotions() {
    gestures_.spend();
    zoom_.finish();
    const bool turning = turn_.inHand() || pan_.bigTurnf();
    turn_.abandon();
    pan_.stop();
    awaitingPage_ = false;
    if (turning) row_.layOut();
}

void Pager::turn(TurnDir turnDir, double curlSpeed) {
    if (reading_.scalef || !canStartMotion()) return;
    stopMotions();
    turn_.turn(turnDir, curlSpeed);
}

void Pager::zoomIn(Point goal) {
    if (reading_.scalef || !canStartMotion()) return;
    stopMotions();
    zoom_.zoomIn(goal);
}

void Pager::zoomOut() {
    if (!reading_.scalef || !canStartMotion()) return;
    stopMotions();
    if (reading_.scalef) zoom_.zoomOut();
}

}  // namespace zel::paging
