/*
 * Carries the row from one view to another, under a finger or frame by frame. begin sets the
 * direction and, for a curl, fills curl_, whose presence then selects folding over sliding.
 * release and fallBack hand a drag over to animate, whose listener runs stepSlide or stepCurl
 * until the turn ends. end clears the turn before it calls ended_, which may lay the row out
 * again.
 */
#include "paging/page_turn.h"

#include <cmath>

namespace zel::paging {
namespace {

constexpr double kLongestCurlStep = 20;  // units of one finger movement that a spread's leaf follows
constexpr double kCurlGearing = 2;       // page pixels that it folds for each of them
constexpr double kEdgeLead = 20;         // units by which a single leaf's edge stays right of the finger
constexpr ShadowStyle kSpreadShadow{.lead = 1.1};

TurnDir opposite(TurnDir turnDir) {
    return turnDir == TurnDir::Forward ? TurnDir::Backward : TurnDir::Forward;
}

}  // namespace

PageTurn::PageTurn(Scope& scope, PageRow& row, const ReadingState& reading, const TurnStyle& style,
                   std::shared_ptr<const Picture> shadow, Ended ended)
    : row_(row),
      reading_(reading),
      style_(style),
      shadow_(std::move(shadow)),
      ended_(std::move(ended)),
      autoturnfn_(scope, [this] { curl_ ? stepCurl() : stepSlide(); }) {}

void PageTurn::begin(TurnDir turnDir, std::optional<View> jumpTarget) {
    const View target = jumpTarget ? *jumpTarget : row_.beside(turnDir)->view();
    // A turn to either end of the book slides. arrangPageFn rebuilds the spreads, so target is a
    // copy and the reference to the neighbour is taken only afterwards.
    if (reading_.flipType == FlipType::Curl && !row_.pagination().curls(target)) row_.arrangPageFn();

    Spread& to = jumpTarget ? row_.bringIn(target, turnDir) : *row_.beside(turnDir);
    if (reading_.flipType == FlipType::Curl) {
        curl_.emplace(row_.pageGroup(), row_.shown(), to, turnDir, shadow_, style_.stretchShadow);
    }
    turnDir_ = turnDir;
}

bool PageTurn::drag(double x, double step) {
    if (step == 0) return true;
    lastMove_ = step < 0 ? TurnDir::Forward : TurnDir::Backward;
    const bool hasNeighbour = row_.beside(lastMove_) != nullptr;
    if (!inHand()) {
        if (!hasNeighbour) return true;
        begin(lastMove_);
    }
    if (curl_) return dragCurl(x, step);
    // In landscape a begun slide stays put when the finger heads for a side without a neighbour;
    // in portrait it follows regardless.
    if (hasNeighbour || !row_.screen().landscape()) row_.shift(step);
    return true;
}

bool PageTurn::dragCurl(double x, double step) {
    const bool onwards = lastMove_ == turnDir_;
    if (row_.screen().landscape()) {
        // A step of 35 counts as 20 and folds 40. The sign comes from whether the finger moves
        // with the turn or against it.
        const double fold = kCurlGearing * std::min(std::abs(step), kLongestCurlStep);
        curl_->show(curl_->progress() + (onwards ? fold : -fold), kSpreadShadow);
    } else {
        curl_->show(curl_->progressWithEdgeAt(x + kEdgeLead), style_.draggedShadow);
    }

    if (curl_->progress() != (onwards ? curl_->length() : 0)) return true;
    end(onwards ? turnDir_ : std::nullopt, Arrival::UnderFinger);
    return false;
}

void PageTurn::release(double way) {
    if (!inHand() || turningf()) return;
    // A spread's slide alone can be sent past the view it came from, to the neighbour on the other side.
    const bool turns = lastMove_ == turnDir_ || (!curl_ && row_.screen().landscape() && row_.beside(lastMove_));
    if (!turns || std::abs(way) <= style_.releaseDeadZone) return fallBack();
    animate(lastMove_, releaseSpeed(lastMove_));
}

void PageTurn::fallBack() {
    // Undoing a forward turn moves the page backward, hence the opposite direction's speed.
    if (inHand() && !turningf()) animate(std::nullopt, releaseSpeed(opposite(*turnDir_)));
}

// Matters to curls alone, as stepSlide takes its pace from slideShare.
double PageTurn::releaseSpeed(TurnDir turnDir) const {
    if (row_.screen().landscape()) return style_.spreadReleaseSpeed;
    return turnDir == TurnDir::Forward ? style_.forwardReleaseSpeed : style_.backwardReleaseSpeed;
}

void PageTurn::turn(TurnDir turnDir, double curlSpeed) {
    if (!row_.beside(turnDir)) return;
    begin(turnDir);
    animate(turnDir, curlSpeed);
}

// begin puts the target into the neighbour's slot, where stepSlide and end look it up.
void PageTurn::jump(View target, TurnDir turnDir) {
    begin(turnDir, target);
    animate(turnDir, style_.jumpSpeed);
}

void PageTurn::animate(std::optional<TurnDir> goal, double curlSpeed) {
    goal_ = goal;
    // Curl progress grows towards a goal and shrinks without one, whichever way the turn goes.
    turnSpeed_ = goal ? curlSpeed : -curlSpeed;
    autoturnfn_.start();
}

void PageTurn::stepSlide() {
    const Spread& goal = goal_ ? *row_.beside(*goal_) : row_.shown();
    const double step = (goal.restPosition().x - goal.position().x) * style_.slideShare;
    // A share of the remaining way never closes it, so the slide needs a cut-off. With a share of
    // 0.25 and a snap of 1, 400 units left give a step of 100, and the slide ends once fewer than
    // 4 remain.
    if (std::abs(step) < style_.slideSnap) return end(goal_, Arrival::Animated);
    row_.shift(step);
}

void PageTurn::stepCurl() {
    const double progress = curl_->progress() + turnSpeed_;
    if (progress <= 0 || progress >= curl_->length()) return end(goal_, Arrival::Animated);

    // True for a forward turn that completes and for a backward one that falls back.
    const bool foldsAway = (turnDir_ == TurnDir::Forward) == goal_.has_value();
    const ShadowStyle singleShadow = foldsAway ? style_.forwardShadow : ShadowStyle{};
    curl_->show(progress, row_.screen().landscape() ? kSpreadShadow : singleShadow);
}

void PageTurn::end(std::optional<TurnDir> side, Arrival arrival) {
    // Read first, because the layout done in ended_ may destroy the neighbour.
    const auto view = side ? std::optional(row_.beside(*side)->view()) : std::nullopt;
    abandon();
    ended_(view, arrival);
}

void PageTurn::abandon() {
    autoturnfn_.stop();
    curl_.reset();
    turnDir_.reset();
}

}  // namespace zel::paging
