/*
 * Carries on the book's background download and then offers the page last viewed. The start of
 * reading and a reload of an unfinished book both run through startLoadFn(), which goes straight
 * to downProcess() or first asks through Questions, whose answers come back as callbacks on this
 * object. The flag reloadf_ carries the reload button's wish across that question.
 */
#include "reader/reading_start.h"

namespace zel::reader {

ReadingStart::ReadingStart(Shell& shell, Opening& opening, paging::Pager& pager, PageLoader& loader,
                           DownloadIndicator& indicator, Questions& questions)
    : device_(shell.platform.device),
      download_(shell.store.download),
      network_(shell.store.network),
      opening_(opening),
      pager_(pager),
      loader_(loader),
      indicator_(indicator),
      questions_(questions) {}

void ReadingStart::startLoadFn() {
    opening_.decided = true;
    if (!download_.checkOver) indicator_.showPercent();
    if (!network_.gNetworkStatus) return;
    const bool unasked = download_.gFirstEnterBook || network_.gWifi;
    if (download_.checkOver) {
        if (unasked) opening_.startDownload();  // thumbnails may be missing, and without its cover no shelf shows it
        return offerLastPage();
    }
    if (unasked) return downProcess(&PageLoader::loadMissingInView);

    questions_.continueLoadConfirm(
        download_.gNowPrecent, [this] { downProcess(&PageLoader::reloadInView); }, [this] { offerLastPage(); });
}

void ReadingStart::downProcess(void (PageLoader::*loadInView)()) {
    if (!download_.checkOver) indicator_.show();  // it may have ended while the question stood
    opening_.startDownload();
    if (std::exchange(reloadf_, false)) (loader_.*loadInView)();
    // Must precede offerLastPage(), as close() would also take away the question asked there.
    questions_.close();
    offerLastPage();
}

void ReadingStart::offerLastPage() {
    // A last page of 0 or 1 returns before the exchange and leaves the flag alone; with 12, the
    // first call sets it and asks.
    if (download_.gLastPage <= 1 || std::exchange(download_.gEnterBookf, true)) return;
    questions_.jumpLastPageConfirm([this] { pager_.jumpchapter(download_.gLastPage); });
}

void ReadingStart::reloadFn() {
    reloadf_ = network_.gNetworkStatus;
    if (!network_.gNetworkStatus) return networkErrorAlert(device_);
    if (indicator_.spinning()) return;
    // Not by the percentage, which is 100 while the last page is still missing.
    download_.checkOver ? loader_.reloadInView() : startLoadFn();
}

}  // namespace zel::reader
