/*
 * Builds the spinner, the percentage and the offline icon from the stored download and network
 * state; later calls switch their visibility or rewrite the number. The icon lies on the spinner's
 * place, so going offline hides the spinner.
 */
#include "reader/download_indicator.h"

namespace zel::reader {
namespace {

constexpr int kIndicatorPictures = 17;
constexpr double kIndicatorScale = 0.9;
constexpr double kWarningScale = 0.6;
constexpr double kGap = 8;  // units on either side of the indicator

}  // namespace

DownloadIndicator::DownloadIndicator(Shell& shell, paging::OptionBars& bars)
    : download_(shell.store.download),
      loadingBtn_(shell.gSystem.loopOf("load_btn", kIndicatorPictures)),
      loadingText_(bars.top().add<Text>(shell.platform.fonts, "", TextStyle{.size = 32})),
      gWarning_(bars.top().add<Image>(shell.platform.artwork("button/warning.png"))) {
    bars.top().insert(loadingBtn_);
    loadingBtn_->name = "loadingBtn";
    loadingBtn_->setScale(kIndicatorScale);
    // Placed by its middle: with the left end at 200 and a width of 40, it goes to 228.
    loadingBtn_->moveTo({bars.leftEnd() + kGap + loadingBtn_->width() / 2, bars.topBar().center().y});
    loadingBtn_->visible = download_.gLoading;

    loadingText_->anchorX = 0;
    loadingText_->moveTo(loadingBtn_->position() + Point{loadingBtn_->width() / 2 + kGap, 0});
    // A download standing still at 40 percent keeps its number on show without the spinner.
    loadingText_->visible = download_.gLoading || download_.gNowPrecent != 100;
    updatePercent();

    gWarning_->setScale(kWarningScale);
    gWarning_->moveTo(loadingBtn_->position());
    showConnection(shell.store.network.gNetworkStatus);
}

void DownloadIndicator::updatePercent() {
    loadingText_->setText(std::to_string(download_.gNowPrecent) + "%");
}

void DownloadIndicator::showConnection(bool connected) {
    gWarning_->visible = !connected;
    // A regained connection hides the icon but does not bring the spinner back; that takes show().
    if (!connected) stopSpinning();
}

}  // namespace zel::reader
