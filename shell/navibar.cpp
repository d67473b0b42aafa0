/*
 * Draws the bar with its logo and button into a group that stays on the stage root as long as the
 * object lives. navibarDraw() only adds nodes, so navibarDelete() has to empty the group before a
 * redraw. Visibility is set on the group itself, apart from what is drawn in it.
 */
#include "shell/navibar.h"

#include "platform/button.h"

namespace zel {
namespace {

constexpr double kLargeScreenHeight = 55;
constexpr double kMediumScreenHeight = 88;
constexpr double kSmallScreenHeight = 120;
constexpr double kAddButtonInset = 20;
constexpr Color kBarColor = Color::grey(0.203);

}  // namespace

NaviBar::NaviBar(Platform& platform, const SystemInfo& system, std::function<void()> addPressed)
    : platform_(platform),
      system_(system),
      addPressed_(std::move(addPressed)),
      naviBarGroup_(platform.stage.root().add<Group>()),
      height_(kLargeScreenHeight),
      scope_(platform.loop) {}

void NaviBar::navibarDraw() {
    const Viewport& screen = platform_.viewport();
    const int deviceSize = system_.calculateSize();
    // A size of 9 gives 55, 8 gives 88 and 6 gives 120.
    height_ = deviceSize > 8 ? kLargeScreenHeight : deviceSize > 6 ? kMediumScreenHeight : kSmallScreenHeight;
    naviBarGroup_->y = screen.statusbarHeight;

    const Rect bar = Rect::at({screen.left(), screen.top()}, {screen.width(), height_});
    naviBarGroup_->add<Box>(bar, kBarColor)->name = "naviBar";

    const auto logo = naviBarGroup_->add<Image>(platform_.artwork("image/mainlogo.png"));
    // Without a picture there may be no height to divide by.
    if (logo->picture) logo->setScale(height_ / logo->size().height);
    logo->anchorX = 0;
    logo->moveTo({bar.xMin, bar.center().y});

    const auto add = naviBarGroup_->add<Button>(scope_, platform_.artwork("button/b_add.png"), addPressed_);
    add->name = "Btn_download";
    add->resize({height_, height_});
    // With xMax 768 and height 88 the centre is at 704, so the button ends 20 short of the edge.
    add->moveTo({bar.xMax - kAddButtonInset - height_ / 2, bar.center().y});
}

void NaviBar::navibarDelete() {
    scope_.cancel();
    naviBarGroup_->clear();
}

}  // namespace zel
