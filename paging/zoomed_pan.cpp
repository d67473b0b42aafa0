#include "paging/zoomed_pan.h"

#include <cmath>

namespace zel::paging {
namespace {

constexpr double kFlingMillis = 20;     // a fling moves as far in a frame as the drag did, on average, in this time
constexpr double kFlingFriction = 0.9;  // of the velocity left after a frame
constexpr double kSpringShare = 0.2;    // of a gap closed in a frame
constexpr double kSlideShare = 0.3;     // of the remaining way in a frame
constexpr double kLeastStep = 1;        // units; every motion ends at a step this short

/// One frame's way of a spring that pulls in the direction of `sign`. It lowers `gap` on arrival, or if already past.
double springStep(bool& gap, double way, double sign) {
    gap = way * kSpringShare * sign > kLeastStep;
    return gap ? way * kSpringShare : way;
}

}  // namespace

ZoomedPan::ZoomedPan(Scope& scope, PageRow& row, GapTest releaseGaps, std::function<void(View)> arrived)
    : row_(row),
      releaseGaps_(releaseGaps),
      arrived_(std::move(arrived)),
      bigPageFloatFn_(scope, [this] { stepFloat(); }),
      bigPageBackFn_(scope, [this] { stepSpring(); }),
      bigAutoFlipFn_(scope, [this] { stepSlide(); }) {}

ZoomedView ZoomedPan::zoomedView() const {
    const View view = row_.shown().view();
    return {.screen = row_.screen(),
            .pages = row_.shown().bounds(),
            .isFirst = view.first == 1,
            .isLast = view.last == row_.pagination().maxPage,
            .lone = view.lone()};
}

void ZoomedPan::grab(const Touch& event) {
    stop();
    dragOffset_ = row_.shown().position() - event.at;
    touchTime_ = event.time;
}

void ZoomedPan::follow(const Touch& event) {
    zoomDragf_ = true;
    row_.shown().moveTo(event.at + dragOffset_);
}

void ZoomedPan::release(const Touch& event) {
    if (!std::exchange(zoomDragf_, false)) return;
    if (const auto side = turnAskedBy(zoomedView())) return slide(*side);

    const auto duration = static_cast<double>((event.time - touchTime_).count());
    fling_ = duration > 0 ? (event.at - event.start) * (kFlingMillis / duration) : Point{};
    gaps_ = releaseGaps_(zoomedView());
    (gaps_.any() ? bigPageBackFn_ : bigPageFloatFn_).start();
}

void ZoomedPan::letGo() {
    if (!std::exchange(zoomDragf_, false)) return;
    gaps_ = gapsOf(zoomedView());
    bigPageBackFn_.start();
}

void ZoomedPan::slide(TurnDir side) {
    stop();
    turnDir_ = side;
    row_.beside(side)->toFront();
    bigAutoFlipFn_.start();
}

void ZoomedPan::stop() {
    bigPageFloatFn_.stop();
    bigPageBackFn_.stop();
    bigAutoFlipFn_.stop();
    gaps_ = {};
    zoomDragf_ = false;
}

void ZoomedPan::stepFloat() {
    if (std::abs(fling_.x) <= kLeastStep && std::abs(fling_.y) <= kLeastStep) return bigPageFloatFn_.stop();
    row_.shown().moveBy(fling_);
    fling_ = fling_ * kFlingFriction;
    gaps_ = gaps_ | gapsOf(zoomedView());
    if (gaps_.any()) bigPageBackFn_.start();
}

void ZoomedPan::stepSpring() {
    // One side of each axis at a time, so a view smaller than the screen ends in its top left corner.
    const SpringWays ways = springWays(zoomedView());
    Point step;
    if (gaps_.right) {
        step.x = springStep(gaps_.right, ways.right, 1);
    } else if (gaps_.left) {
        step.x = springStep(gaps_.left, ways.left, -1);
    }
    if (gaps_.bottom) {
        step.y = springStep(gaps_.bottom, ways.bottom, 1);
    } else if (gaps_.top) {
        step.y = springStep(gaps_.top, ways.top, -1);
    }
    row_.shown().moveBy(step);
    if (!gaps_.any()) bigPageBackFn_.stop();
}

void ZoomedPan::stepSlide() {
    const Spread& goal = *row_.beside(turnDir_);
    const double step = row_.wayToZoomedRest(goal) * kSlideShare;
    row_.shift(step);
    if (std::abs(step) > kLeastStep) return;
    stop();
    arrived_(goal.view());
}

}  // namespace zel::paging
