/*
 * Builds the two bars, slides them and works out where touches belong to the pages. Each bar is a
 * group whose y is 0 when shown, so its contents keep their shown coordinates and only the group
 * moves. slide() sets optionf at once, not when the slide ends, and after closing resetFlipArea_
 * keeps the strips reserved a while longer.
 */
#include "paging/option_bars.h"

namespace zel::paging {
namespace {

constexpr Millis kSlideInTime = 400ms;
constexpr Millis kToggleTime = 300ms;
constexpr Color kTopBarColor = Color::bytes(54, 53, 55);
constexpr Color kBottomBarColor = Color::bytes(66, 66, 66, 0.5);

double iconScaleFor(int sizeClass) {
    if (sizeClass == 7) return 1;
    // Makes the bar 55 units high above size class 8, a scale of 0.625, and 120 otherwise, about
    // 1.36. Class 7 keeps the plain 88.
    return (sizeClass > 8 ? 55 : 120) / topBarHeight;
}

}  // namespace

OptionBars::OptionBars(Shell& shell, Scope& scope, Group& parent, Millis resetDelay)
    : platform_(shell.platform),
      scope_(scope),
      reading_(shell.store.reading),
      screen_(platform_.viewport()),
      iconScale_(iconScaleFor(shell.gSystem.calculateSize())),
      resetDelay_(resetDelay),
      top_(parent.add<Group>()),
      bottom_(parent.add<Group>()),
      boxUp_(top_->add<Box>(topBar(), kTopBarColor)),
      boxDown_(bottom_->add<Box>(bottomBar(), kBottomBarColor)) {
    // With the screen's top at 0 and a bar from 20 to 108, this is -108: the bar's lower edge just
    // leaves the screen.
    top_->y = hiddenTopY();
    bottom_->y = bottomBarHeight;
    reading_.optionf = false;
    reading_.setupFirst = true;
}

Rect OptionBars::topBar() const {
    return Rect::at({screen_.left(), screen_.belowStatusBar()}, {screen_.width(), topBarHeight * iconScale_});
}

Rect OptionBars::bottomBar() const {
    return {screen_.left(), screen_.bottom() - bottomBarHeight, screen_.right(), screen_.bottom()};
}

// Counts the top bar at its unscaled 88 units. A bar of 120 therefore reaches 32 units into this
// area, the overlap that onTopBarRelease deals with.
Rect OptionBars::flipAreaWith(bool barsShown) const {
    return {screen_.left(), screen_.belowStatusBar() + (barsShown ? topBarHeight : 0), screen_.right(),
            screen_.bottom() - (barsShown ? bottomBarHeight : 0)};
}

void OptionBars::slideIn() {
    slide(true, kSlideInTime);
}

void OptionBars::openOption() {
    slide(true, kToggleTime);
}

void OptionBars::closeOption() {
    slide(false, kToggleTime);
    reading_.setupFirst = false;
    // Must follow slide(), which cancels this task. The callback is empty because only pending()
    // matters: flipArea() asks it.
    resetFlipArea_ = scope_.after(resetDelay_, [] {});
}

void OptionBars::slide(bool shown, Millis time) {
    reading_.optionf = shown;
    for (const Task& task : {topSlide_, bottomSlide_, resetFlipArea_}) task.cancel();
    topSlide_ = transition(scope_, top_, &Node::y, shown ? 0 : hiddenTopY(), time);
    bottomSlide_ = transition(scope_, bottom_, &Node::y, shown ? 0 : bottomBarHeight, time);
}

void OptionBars::onTopBarRelease(std::function<void()> boxUpFn) {
    boxUp_->onTouch(scope_, [this, boxUpFn = std::move(boxUpFn)](const Touch& event) {
        if (!boxUp_->bounds().contains(event.start)) return false;
        // A tall bar reaches into the page area. A drag that begins there is the pages', as it would be a little
        // lower, so the screen-wide listeners hear of it. The background does not: it would take a tap there for
        // one on the page, and open the bars again.
        const bool overPages = flipArea().contains(event.start);
        if (overPages) platform_.touches.screenWide.send(event);
        // A finger's number may come back for a new touch, so an old mark is cleared first.
        if (event.began()) pageDrags_.erase(event.id);
        if (event.moved() && overPages) pageDrags_.insert(event.id);
        // erase() gives 1 for a finger marked as a page drag, which skips boxUpFn, and 0 for the
        // others, whose lift counts as a release.
        if (event.lifted() && !pageDrags_.erase(event.id)) boxUpFn();
        return true;
    });
}

std::shared_ptr<Animation> OptionBars::addButton(const std::vector<std::string>& frames, double scale) {
    std::vector<std::shared_ptr<const Picture>> pictures;
    for (const std::string& frame : frames) pictures.push_back(platform_.artwork(frame));
    auto button = top_->add<Animation>(platform_.loop, std::move(pictures));
    button->setScale(iconScale_ * scale);
    button->y = topBar().center().y;
    return button;
}

std::shared_ptr<Animation> OptionBars::addFromLeft(const std::vector<std::string>& frames) {
    auto button = addButton(frames, 1);
    // A button's x is its middle. From a left end of 0, one 60 wide sits at 30 and the next begins
    // at 60.
    button->x = leftEnd_ + button->width() / 2;
    leftEnd_ += button->width();
    return button;
}

std::shared_ptr<Animation> OptionBars::addFromRight(const std::vector<std::string>& frames, double scale, double gap) {
    auto button = addButton(frames, scale);
    // The gap lies on the button's right: from 1000, with a gap of 10 and a width of 60, x is 960
    // and the new end 930.
    button->x = rightEnd_ - gap - button->width() / 2;
    rightEnd_ -= gap + button->width();
    return button;
}

}  // namespace zel::paging
