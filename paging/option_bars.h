// A reader's top and bottom bar, which slide in and out together, and the part of the screen they leave to the pages.
// What is put into top() and bottom() is placed as for shown bars. They start hidden.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/shapes.h"
#include "shell/shell.h"

namespace zel::paging {

inline constexpr double topBarHeight = 88;  ///< before iconScale
inline constexpr double bottomBarHeight = 150;

class OptionBars {
public:
    /// Touches stay off the bars' strips for `resetDelay` after they begin to close.
    OptionBars(Shell& shell, Scope& scope, Group& parent, Millis resetDelay);

    Group& top() { return *top_; }
    Group& bottom() { return *bottom_; }
    /// The bottom bar's background, for a listener.
    Node& boxDown() { return *boxDown_; }

    Rect topBar() const;
    Rect bottomBar() const;
    /// The screen between the shown bars.
    Rect between() const { return {screen_.left(), topBar().yMax, screen_.right(), bottomBar().yMin}; }

    /// Where a touch must begin to be meant for the pages.
    Rect flipArea() const { return flipAreaWith(reading_.optionf || resetFlipArea_.pending()); }
    Rect flipAreaWith(bool barsShown) const;
    void resetFlipArea() { resetFlipArea_.cancel(); }

    /// The first showing, a little slower than openOption.
    void slideIn();
    void openOption();
    void closeOption();

    /// `boxUpFn` runs when a touch ends on the top bar beside its buttons.
    void onTopBarRelease(std::function<void()> boxUpFn);

    /// Adds a button of one or more frames at the bar's scale, beside the last one added from that side.
    std::shared_ptr<Animation> addFromLeft(const std::vector<std::string>& frames);
    std::shared_ptr<Animation> addFromRight(const std::vector<std::string>& frames, double scale = 1, double gap = 0);
    /// The x at which the next thing from the left begins.
    double leftEnd() const { return leftEnd_; }

private:
    std::shared_ptr<Animation> addButton(const std::vector<std::string>& frames, double scale);
    void slide(bool shown, Millis time);
    double hiddenTopY() const { return screen_.top() - topBar().yMax; }

    Platform& platform_;
    Scope& scope_;
    ReadingState& reading_;
    Viewport screen_;
    double iconScale_;
    Millis resetDelay_;
    std::shared_ptr<Group> top_;
    std::shared_ptr<Group> bottom_;
    std::shared_ptr<Box> boxUp_;
    std::shared_ptr<Box> boxDown_;
    double leftEnd_ = screen_.left();
    double rightEnd_ = screen_.right();
    Task topSlide_;
    Task bottomSlide_;
    Task resetFlipArea_;
    std::set<int> pageDrags_;  ///< fingers that began on the top bar over the page area, and have moved
};

}  // namespace zel::paging
