/*
 * Turns touches on the bar and changes of reading position into scrolling of one ThumbnailRow. A
 * finger's moves scroll the row directly; the other movements are steps that run() repeats each
 * frame until the step cancels motion_ itself. Lifting a finger that moved starts a fling, and the
 * fling hands over to the spring-back once the row has passed an end. While drag_ is set, follow()
 * is ignored, so the finger has precedence.
 */
#include "online_reader/thumbnail_strip.h"

#include <cmath>

namespace zel::online {
namespace {

constexpr double kMargin = ThumbnailRow::kMargin;
constexpr double kEaseShare = 0.2;   // of the remaining way in a frame
constexpr double kFollowSnap = 2;    // units; a shorter step ends the following
constexpr double kSpringSnap = 1;    // and a step this short the spring-back
constexpr double kFlingMillis = 10;  // a fling's velocity is the drag's average way in this time
constexpr double kFlingGearing = 2;  // units in a frame for each of those
constexpr double kFlingFriction = 0.96;
constexpr double kLeastVelocity = 1;

}  // namespace

ThumbnailStrip::ThumbnailStrip(Platform& platform, Scope& scope, ThumbnailRow& row, Node& boxDown, int maxPage,
                               Owner owner)
    : scope_(scope), row_(row), screen_(platform.viewport()), maxPage_(maxPage), owner_(std::move(owner)) {
    boxDown.onTouch(scope, [this](const Touch& event) { return boxDownFn(event); });
    platform.touches.lifted.listen(scope, [this](const Touch& event) { release(event); });  // also off the bar
}

void ThumbnailStrip::run(std::function<void()> step) {
    motion_.cancel();
    motion_ = scope_.eachFrame(std::move(step));
}

// If the view is already well on the screen, `way` stays empty: nothing starts, and a motion under
// way goes on.
void ThumbnailStrip::follow(paging::View view) {
    if (drag_) return;
    const Rect reference = screen_.landscape() ? row_.label(view.first) : row_.thumbnail(view.first);
    Way way;
    if (reference.center().x < screen_.left() + kMargin) {
        way = [this, view] { return screen_.left() + kMargin - row_.thumbnail(view.first).xMin; };
    } else if (reference.xMax > rightLimit()) {
        const double goal = screen_.landscape() ? rightLimit() : screen_.content().width - kMargin;
        way = [this, view, goal] { return goal - row_.thumbnail(view.last).xMax; };
    }
    if (way) run([this, way] { smallPageAutoMoveFn(way); });
}

void ThumbnailStrip::smallPageAutoMoveFn(const Way& way) {
    // With 100 units left the steps are 20, 16, 12.8 and so on. Below 10 units one doubled step
    // ends it: 9 left gives a move of 3.6.
    const double step = way() * kEaseShare;
    const bool arrives = std::abs(step) < kFollowSnap;
    row_.scrollBy(arrives ? 2 * step : step);
    if (arrives) motion_.cancel();
}

bool ThumbnailStrip::boxDownFn(const Touch& event) {
    if (event.began()) {
        // A further finger does not take the drag over; drag_ keeps the one that began it.
        if (drag_ || !owner_.takesTouches()) return true;
        motion_.cancel();
        drag_ = Drag{event.id, event.at.x, event.time};
        owner_.touched();
        return true;
    }
    if (!drag_ || drag_->finger != event.id) return false;
    if (event.moved() && owner_.takesTouches()) {
        // The exchange yields the old x while storing the new one: from 300 to 312 the row scrolls
        // by 12.
        row_.scrollBy(event.at.x - std::exchange(drag_->lastX, event.at.x));
        drag_->moved = true;
    }
    return true;
}

void ThumbnailStrip::release(const Touch& event) {
    if (!drag_ || drag_->finger != event.id) return;
    // drag_ is emptied before the owner is called, so a follow() made from `tapped` is not turned
    // away.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    if (!drag.moved) {
        const auto page = row_.pageAt(event.start.x);
        if (page && owner_.takesTouches()) owner_.tapped(*page);
        return;
    }
    // Without a duration nothing is flung, but the zero's sign still tells which end to spring back from.
    const double way = event.at.x - event.start.x;
    const auto duration = static_cast<double>((event.time - drag.startTime).count());
    // 300 units in 200 ms give 15, and the fling's first frame then scrolls by 2 * 0.96 * 15 =
    // 28.8.
    stripVelocity_ = duration > 0 ? way * kFlingMillis / duration : std::copysign(0.0, way);
    run([this] { smallPageFloatFn(); });
}

void ThumbnailStrip::smallPageFloatFn() {
    // Friction never changes the velocity's sign, so it names the end to watch. That end is tested
    // before the row moves, so a row dragged past it springs back without flinging on.
    const bool leftwards = std::signbit(stripVelocity_);
    if (leftwards ? row_.label(maxPage_).center().x < rightLimit() : row_.offset() > 0) {
        const Way toLastPage = [this] { return rightLimit() - row_.label(maxPage_).xMax; };
        const Way toHome = [this] { return -row_.offset(); };
        // Returning here matters: the cancel at the end of this method would otherwise stop the
        // spring-back that run() has just started.
        return run([this, way = leftwards ? toLastPage : toHome] { smallPageBackFn(way); });
    }
    stripVelocity_ *= kFlingFriction;
    row_.scrollBy(kFlingGearing * stripVelocity_);
    if (std::abs(stripVelocity_) < kLeastVelocity) motion_.cancel();
}

void ThumbnailStrip::smallPageBackFn(const Way& way) {
    const double left = way();
    // Unlike smallPageAutoMoveFn, the last step covers all that is left, at 5 units or fewer, so
    // the row lands on its goal.
    const bool arrives = std::abs(left * kEaseShare) <= kSpringSnap;
    row_.scrollBy(arrives ? left : left * kEaseShare);
    if (arrives) motion_.cancel();
}

}  // namespace zel::online
