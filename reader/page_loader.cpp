/*
 * Works out which pages the view lacks, fetches one or a pair of them together with their
 * thumbnails, and has the pager lay the view out again when the attempt is over. Success and
 * failure both end in rearrangPageFn(), and they differ in what happens to the indicator and the
 * shared download state.
 */
#include "reader/page_loader.h"

#include "shell/dialogs.h"

namespace zel::reader {

PageLoader::PageLoader(Shell& shell, Scope& scope, const Lending& lending, const Opening& opening, paging::Pager& pager,
                       DownloadIndicator& indicator)
    : device_(shell.platform.device),
      store_(shell.store),
      scope_(scope),
      lending_(lending),
      opening_(opening),
      pager_(pager),
      indicator_(indicator),
      landscape_(shell.platform.viewport().landscape()) {}

bool PageLoader::loadAfterTurn() {
    const auto missing = paging::missingAfterTurn(pager_.view(), landscape_, stored_);
    if (missing) load(*missing);
    return missing.has_value();
}

void PageLoader::loadMissingInView() {
    if (const auto missing = paging::missingPages(pager_.view(), stored_)) load(*missing);
}

void PageLoader::reloadInView() {
    load({pager_.view().first, !pager_.view().lone()});
}

void PageLoader::load(paging::PageFetch fetch) {
    fetch.pair ? loadpage2(fetch.page) : loadpage(fetch.page);
}

void PageLoader::loadpage(int n) {
    fetch(n, [this](bool isError) {
        if (!isError) return succeeded();
        pager_.rearrangPageFn();
        networkErrorAlert(device_);
        indicator_.stopSpinning();
        store_.download.gLoading = false;
    });
}

// For k = 4, a success leads on to page 5, and a failure to a second try at page 4. The last page
// of the book has no successor, so its single step is also the final one.
void PageLoader::loadpage2(int k, bool lastStep) {
    fetch(k, [this, k, lastStep](bool isError) {
        // A pair has two steps; after a failure the second is spent on trying the same page again.
        if (!lastStep && k < store_.reading.maxPage) return loadpage2(isError ? k : k + 1, true);
        if (!isError) return succeeded();
        pager_.rearrangPageFn();
        indicator_.hide();
        store_.download.gLoading = false;
    });
}

// Without a network nothing is sent and `done` is not called; the layout and the alert are dealt
// with here.
void PageLoader::fetch(int n, Http::Downloaded done) {
    if (store_.network.gNetworkStatus) {
        return lending_.fetchPageAndThumbnail(scope_, opening_.access, n, opening_.folder, std::move(done));
    }
    pager_.rearrangPageFn();
    networkErrorAlert(device_);
}

void PageLoader::succeeded() {
    // While the background download is incomplete the indicator stays, as it reports on that too.
    if (store_.download.checkOver) indicator_.hide();
    pager_.rearrangPageFn();
}

}  // namespace zel::reader
