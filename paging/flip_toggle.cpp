/*
 * Switches the reading state between slide and curl, and saves the choice in the profile. The
 * button only mirrors that state: its frame gives the flip type, its alpha the zoom.
 */
#include "paging/flip_toggle.h"

namespace zel::paging {
namespace {

constexpr double kDimmedAlpha = 0.5;

}  // namespace

FlipToggle::FlipToggle(OptionBars& bars, ReadingState& reading, const BookProfile& profile)
    : reading_(reading),
      profile_(profile),
      flipBtn_(bars.addFromRight({"image/b_switchpage02.png", "image/b_switchpage01.png"})) {
    showChoice();
    showZoomed(reading.scalef);
}

// The new type is stored and shown before the pager is told to rearrange.
void FlipToggle::flipEffectFn(Pager& pager) {
    if (reading_.scalef) return;
    const bool curl = reading_.oldflipType == FlipType::Slide;
    reading_.oldflipType = curl ? FlipType::Curl : FlipType::Slide;
    profile_.setSystemParameter("flipeffect", curl ? "on" : "off");
    showChoice();
    pager.rearrangPageFn();
}

void FlipToggle::showZoomed(bool zoomed) {
    flipBtn_->alpha = zoomed ? kDimmedAlpha : 1;
}

void FlipToggle::showChoice() {
    flipBtn_->stopAtFrame(reading_.oldflipType == FlipType::Curl ? 2 : 1);
}

}  // namespace zel::paging
