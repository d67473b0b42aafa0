// The top bar's report on the background download: a turning indicator, the percentage, and the offline icon.
#pragma once

#include <memory>

#include "paging/option_bars.h"

namespace zel::reader {

class DownloadIndicator {
public:
    /// Takes the place right of the bar's left-hand buttons.
    DownloadIndicator(Shell& shell, paging::OptionBars& bars);

    bool spinning() const { return loadingBtn_->visible; }

    /// The indicator and the percentage.
    void show() { loadingBtn_->visible = loadingText_->visible = true; }
    void hide() { loadingBtn_->visible = loadingText_->visible = false; }
    void stopSpinning() { loadingBtn_->visible = false; }
    void showPercent() { loadingText_->visible = true; }
    void updatePercent();
    void showConnection(bool connected);

private:
    const DownloadState& download_;
    std::shared_ptr<Animation> loadingBtn_;
    std::shared_ptr<Text> loadingText_;
    std::shared_ptr<Image> gWarning_;
};

}  // namespace zel::reader
