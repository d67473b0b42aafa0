#include "paging/zoom.h"

#include <cmath>

namespace zel::paging {
namespace {

constexpr double kZoomShare = 0.3;  // of the remaining scale and way in a frame
constexpr double kScaleSnap = 0.01;
constexpr double kLandscapeEaseShare = 1.0 / 6;
constexpr double kPortraitEaseShare = 1.0 / 7;
constexpr double kEaseSnap = 0.1;  // units; a shorter sideways step ends the ease

}  // namespace

Zoom::Zoom(Scope& scope, PageRow& row, ReadingState& reading, std::function<void(bool)> changed)
    : row_(row),
      reading_(reading),
      changed_(std::move(changed)),
      pageZoom_(scope, [this] { stepZoom(); }),
      easing_(scope, [this] { stepEase(); }) {}

void Zoom::enter() {
    if (reading_.scalef) return;
    row_.arrangPageFn();
    reading_.scalef = true;
    reading_.nowrate = 1;
    changed_(true);
}

void Zoom::beginPinch(Point center) {
    enter();
    pivot_ = row_.shown().covers(center) ? center : row_.shown().position();
}

void Zoom::mutiZoom(double factor) {
    reading_.nowrate = std::clamp(factor, 1.0, maxrate);
    Spread& shown = row_.shown();
    shown.moveTo(pivot_ + (shown.position() - pivot_) * (reading_.nowrate / shown.zoom()));
    shown.setZoom(reading_.nowrate);
    row_.parkZoomed();
}

void Zoom::zoomIn(Point goal) {
    enter();
    reading_.nowrate = maxrate;
    row_.parkZoomed();
    goal_ = goal;
    pageZoom_.start();
}

void Zoom::zoomOut() {
    reading_.nowrate = 1;
    changed_(false);
    goal_ = row_.shown().restPosition();
    pageZoom_.start();
}

void Zoom::stepZoom() {
    Spread& shown = row_.shown();
    shown.setZoom(std::lerp(shown.zoom(), reading_.nowrate, kZoomShare));
    shown.moveBy((goal_ - shown.position()) * kZoomShare);
    if (std::abs(reading_.nowrate - shown.zoom()) * shown.rate() <= kScaleSnap) finish();
}

void Zoom::easeToFit() {
    const Spread& shown = row_.shown();
    goal_ = shown.restPosition();
    if (row_.screen().landscape() && shown.view().lone()) goal_.x = row_.screen().halfW - shown.width() / 2;
    easing_.start();
}

void Zoom::stepEase() {
    const double share = row_.screen().landscape() ? kLandscapeEaseShare : kPortraitEaseShare;
    const Point step = (goal_ - row_.shown().position()) * share;
    row_.shown().moveBy(step);
    if (std::abs(step.x) < kEaseSnap) finish();
}

void Zoom::finish() {
    if (!animating()) return;
    if (easing_.running() || reading_.nowrate == 1) return backToScaleFn();
    pageZoom_.stop();
    row_.shown().setZoom(reading_.nowrate);
    row_.shown().moveTo(goal_);
}

void Zoom::backToScaleFn() {
    pageZoom_.stop();
    easing_.stop();
    reading_.scalef = false;
    reading_.nowrate = 1;
    row_.layOut();
    changed_(false);
}

}  // namespace zel::paging
