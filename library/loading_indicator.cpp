/*
 * Takes the waiting animation from the system object, adds a text of its own and places both by
 * the viewport. The constructor calls centerOn last, because that moves both nodes and so needs
 * them to exist; it can be called again for another viewport.
 */
#include "library/loading_indicator.h"

namespace zel {
namespace {

constexpr Size kTextBox{760, 250};
constexpr double kTextShare = 0.3;  // of the content's height above the box's centre
constexpr int kLargestSmallScreen = 6;

}  // namespace

LoadingIndicator::LoadingIndicator(const Shell& shell, const Style& style) : animation_(shell.gSystem.getLoading()) {
    insert(animation_);
    animation_->setScale(style.animationScale);

    const bool small = shell.gSystem.calculateSize() <= kLargestSmallScreen;
    text_ = add<Text>(shell.platform.fonts, "initializing...",
                      TextStyle{.size = small ? style.smallScreenTextSize : style.textSize,
                                .bold = true,
                                .width = kTextBox.width,
                                .height = kTextBox.height,
                                .align = Align::Center});
    centerOn(shell.platform.viewport());
}

void LoadingIndicator::centerOn(const Viewport& screen) {
    animation_->moveTo(screen.center());
    // Measured against the content's height: 1000 puts the centre of the text at 300.
    text_->moveTo({screen.centerX(), kTextShare * screen.content().height});
}

}  // namespace zel
