/*
 * Builds the views of a download screen and redraws them from the flow's DownloadProgress. The
 * constructor stacks ground, progress layer and status overlay, and the subclasses add their own
 * controls on top. On Phase::Will, show subscribes to the flow and draws what is already known
 * before it passes the phase on. Each later change then goes through the virtual draw, where the
 * subclasses call the base version first and adjust its result.
 */
#include "library/download_screen.h"

#include "library/layout.h"
#include "platform/scroll_view.h"
#include "shell/dialogs.h"

namespace zel {
namespace {

constexpr Color kGroundColor = Color::grey(0.45);
constexpr Color kProgressShade = Color::grey(0, 0.5);
constexpr double kStatusSize = 60;
constexpr double kStatusY = -100;       // like the buttons' places, from the screen's centre
constexpr double kStatusShare = 0.9;    // of the content's width, at which a long message wraps
// Centred at -100, a text of this height reaches from -290 to 90, while the buttons, 96 high
// around 150, begin at 102.
constexpr double kTallestStatus = 380;  // clear of the buttons below it
constexpr double kStatusButtonsY = 150;
constexpr double kReloadButtonX = -96;
constexpr double kBackButtonX = 104;
constexpr Size kStatusButtonSize{96, 96};
constexpr double kPercentSize = 200;
constexpr double kPercentY = 240;  // below the loading animation
constexpr LoadingIndicator::Style kIndicator{.animationScale = 1, .textSize = 70, .smallScreenTextSize = 88};

}  // namespace

DownloadScreen::DownloadScreen(Shell& shell, DownloadFlow& flow)
    : shell_(shell), scope_(shell.platform.loop), flow_(flow) {
    addGround();
    addProgressLayer();
    addStatusOverlay();
}

void DownloadScreen::addGround() {
    const Rect area = belowNaviBar(shell_);
    // The black fills the whole screen, the grey only the area below the navigation bar, so the
    // strip above that area stays black.
    view->add<Box>(shell_.platform.viewport().screen(), kBlack);
    view->add<Box>(area, kGroundColor);  // what a drag uncovers
    const auto scrollView = view->add<ScrollView>(shell_.platform.loop, area, ScrollView::Axes::Both);
    scrollView->name = "RentScrollView";
    scrollView->content().add<Box>(Rect::at({}, area.size()), kGroundColor);
}

void DownloadScreen::addProgressLayer() {
    progressLayer_ = view->add<Group>();
    progressLayer_->add<Box>(shell_.platform.viewport().screen(), kProgressShade)->blockTouches();
}

void DownloadScreen::addStatusOverlay() {
    const Viewport& screen = shell_.platform.viewport();
    statusOverlay_ = view->add<Group>();
    addDimmer(*statusOverlay_, screen)->blockTouches();
    const TextStyle style{.size = kStatusSize, .width = kStatusShare * screen.content().width, .align = Align::Center};
    statusText_ = statusOverlay_->add<Text>(shell_.platform.fonts, "", style, kRed);
    statusText_->moveTo(screen.center() + Point{0, kStatusY});
}

void DownloadScreen::show(Phase phase) {
    if (phase == Phase::Will) {
        shell_.store.screen.rota_vistrel = flow_.sceneName();
        // The signal reports changes only, so a screen that replaces another during a download
        // also has to draw the present state itself. Both happen before flow_.show, whose own
        // changes therefore reach this screen. They cannot move to the constructor, where the
        // subclass's draw is not yet in force.
        watching_ = flow_.changed.listen(scope_, [this](const DownloadProgress& progress) { draw(progress); });
        draw(flow_.progress());
    } else {
        shell_.platform.scenes.removePrevious();
    }
    flow_.show(phase);
}

void DownloadScreen::hide(Phase phase) {
    if (phase != Phase::Will) return;
    // Cancelled first, so that changes the flow makes while hiding are no longer drawn here.
    watching_.cancel();
    flow_.hide();
}

void DownloadScreen::draw(const DownloadProgress& progress) {
    progressLayer_->visible = progress.working;
    statusOverlay_->visible = progress.statusShown;
    statusText_->setText(progress.status);
    // Shrinks a tall message to fit and leaves others at full size: a height of 760 gives 380 /
    // 760 = 0.5, a height of 200 gives 380 / 380 = 1.
    statusText_->setScale(kTallestStatus / std::max(statusText_->size().height, kTallestStatus));
}

CodeDownloadScreen::CodeDownloadScreen(Shell& shell, DownloadFlow& flow)
    : DownloadScreen(shell, flow),
      closeButton_(addCloseButton(*view, shell.platform, scope_, belowNaviBar(shell).yMin + kCornerInset,
                                  [&flow] { flow.giveUp(); })) {}

void CodeDownloadScreen::draw(const DownloadProgress& progress) {
    DownloadScreen::draw(progress);
    closeButton_->visible = progress.stalled;
    // The indicator exists just as long as there is a percentage. Clearing the pointer on removal
    // lets a later download add a new one.
    if (progress.percent && !indicator_) indicator_ = progressLayer_->add<LoadingIndicator>(shell_, kIndicator);
    if (!progress.percent && indicator_) std::exchange(indicator_, nullptr)->remove();
}

LaunchDownloadScreen::LaunchDownloadScreen(Shell& shell, LaunchFlow& flow) : DownloadScreen(shell, flow) {
    addStatusButton("Button_Reload", "button/b_reload.png", kReloadButtonX, [&flow] { flow.reload(); });
    addStatusButton("Button_Back", "button/b_no.png", kBackButtonX, [&flow] { flow.back(); });

    const Viewport& screen = shell.platform.viewport();
    // In portrait showPercentPage_ stays null, which draw checks for. Testing once is enough,
    // since a rotation brings a new screen.
    if (!screen.landscape()) return;
    showPercentPage_ = progressLayer_->add<Text>(shell.platform.fonts, "0 %", TextStyle{.size = kPercentSize});
    showPercentPage_->moveTo(screen.center() + Point{0, kPercentY});
}

void LaunchDownloadScreen::addStatusButton(const std::string& name, const std::string& picture, double x,
                                           Button::Action action) {
    // As children of the status overlay the buttons appear and vanish with it, so draw needs no
    // code for them.
    const auto button = statusOverlay_->add<Button>(scope_, shell_.platform.artwork(picture), std::move(action));
    button->name = name;
    button->resize(kStatusButtonSize);
    button->moveTo(shell_.platform.viewport().center() + Point{x, kStatusButtonsY});
}

void LaunchDownloadScreen::draw(const DownloadProgress& progress) {
    DownloadScreen::draw(progress);
    // Has to follow the base draw, which sets the overlay's visibility from statusShown alone.
    if (progress.stalled) statusOverlay_->visible = true;  // its buttons are the way out
    if (!showPercentPage_) return;
    showPercentPage_->visible = progress.percent.has_value();
    if (progress.percent) showPercentPage_->setText(std::to_string(*progress.percent) + "%");
}

}  // namespace zel
