#include "platform/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zel {
namespace {

constexpr double kOverpullShare = 0.35;  // of the finger's way beyond a limit that the content follows
constexpr double kLimitPull = 60;        // units of the finger's way beyond a limit that count as reaching it
constexpr double kFriction = 0.95;       // of the velocity left after a frame
constexpr double kLimitFriction = 0.5;   // the same beyond a limit
constexpr double kSpringShare = 0.2;     // of the way back to the limit in a frame
constexpr double kRest = 0.5;            // units, and units per frame
constexpr double kFrameMillis = 1000.0 / 60;
constexpr double kTopSpeed = 120;  // units per frame
constexpr Millis kPause = 100ms;   // a finger that rested this long before it lifted flings nothing

}  // namespace

ScrollView::ScrollView(Loop& loop, const Rect& frame, Axes axes) : size_(frame.size()), axes_(axes), scope_(loop) {
    moveTo({frame.xMin, frame.yMin});
}

void ScrollView::setScrollHeight(double height) {
    scrollHeight_ = height;
    if (!drag_) coasting_.start();
}

void ScrollView::onScroll(Scope& scope, std::function<void(const ScrollEvent&)> listener) {
    events_.listen(scope, std::move(listener));
}

void ScrollView::wheel(double distance) {
    if (drag_) return;
    velocity_ = 0;
    content_->moveTo(withinLimits({0, content_->y + distance}));
}

Point ScrollView::withinLimits(Point offset) const {
    return {0, std::clamp(offset.y, std::min(0.0, size_.height - scrollHeight_), 0.0)};
}

bool ScrollView::touch(const Touch& event) {
    if (event.began() && !drag_) {
        drag_ = Drag{.finger = event.id, .grabbed = content_->position(), .last = event.at, .lastTime = event.time};
        velocity_ = 0;
        coasting_.stop();
    }
    if (!drag_ || drag_->finger != event.id) return true;

    const auto limit = event.moved() ? follow(event) : std::nullopt;
    if (event.lifted()) {
        if (event.time - drag_->lastTime > kPause) velocity_ = 0;
        drag_.reset();
        coasting_.start();
    }
    events_.send({event.phase, limit});
    return true;
}

std::optional<Direction> ScrollView::follow(const Touch& event) {
    const Point way = event.at - event.start;
    if (!drag_->sideways) drag_->sideways = axes_ == Axes::Both && std::abs(way.x) > std::abs(way.y);

    const Point wanted = drag_->grabbed + (*drag_->sideways ? Point{way.x, 0} : Point{0, way.y});
    const Point beyond = wanted - withinLimits(wanted);
    content_->moveTo(wanted - beyond * (1 - kOverpullShare));

    if (event.time > drag_->lastTime && !*drag_->sideways) {
        const double frames = static_cast<double>((event.time - drag_->lastTime).count()) / kFrameMillis;
        velocity_ = std::clamp(std::midpoint(velocity_, (event.at.y - drag_->last.y) / frames), -kTopSpeed, kTopSpeed);
        drag_->last = event.at;
        drag_->lastTime = event.time;
    }

    const double pull = *drag_->sideways ? beyond.x : beyond.y;
    if (drag_->limitReported || std::abs(pull) < kLimitPull) return std::nullopt;
    drag_->limitReported = true;
    if (*drag_->sideways) return pull < 0 ? Direction::Left : Direction::Right;
    return pull < 0 ? Direction::Up : Direction::Down;
}

void ScrollView::coast() {
    content_->y += velocity_;
    const Point home = withinLimits(content_->position());
    const Point gap = home - content_->position();
    velocity_ *= gap.y == 0 ? kFriction : kLimitFriction;
    content_->moveTo(content_->position() + gap * kSpringShare);

    if (std::abs(velocity_) < kRest && distance(gap, {}) < kRest) {
        content_->moveTo(home);
        velocity_ = 0;
        coasting_.stop();
    }
}

}  // namespace zel
