// The top bar's switch between the slide and the curl. It is dimmed, and does nothing, while the view is zoomed.
#pragma once

#include <memory>

#include "paging/option_bars.h"
#include "paging/pager.h"

namespace zel::paging {

class FlipToggle {
public:
    /// Takes the next place from the bar's right.
    FlipToggle(OptionBars& bars, ReadingState& reading, const BookProfile& profile);

    /// For the reader to listen to.
    Node& flipBtn() { return *flipBtn_; }

    void flipEffectFn(Pager& pager);
    void showZoomed(bool zoomed);

private:
    void showChoice();

    ReadingState& reading_;
    const BookProfile& profile_;
    std::shared_ptr<Animation> flipBtn_;
};

}  // namespace zel::paging
