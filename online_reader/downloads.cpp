/*
 * Runs downloads in chains, the end of one starting the next from its own callback. Loads of pages
 * in view count themselves in `loading_`, which keeps the spinner up and makes pageLoading() true
 * until the last has ended. The two background chains leave that counter alone and pass over files
 * already stored.
 */
#include "online_reader/downloads.h"

namespace zel::online {
namespace {

constexpr double kSpinnerScale = 0.6;
constexpr double kSpinnerAlpha = 0.6;
constexpr Millis kThumbnailRetryPause = 1s;

}  // namespace

Downloads::Downloads(Platform& platform, Scope& scope, const SystemInfo& system, Group& sceneView,
                     const PageStore& store, int maxPage)
    : platform_(platform), scope_(scope), store_(store), maxPage_(maxPage), spinner_(system.getLoading()) {
    spinner_->name = "spinner";
    spinner_->moveTo(platform.viewport().center());
    spinner_->setScale(kSpinnerScale);
    spinner_->alpha = kSpinnerAlpha;
    spinner_->visible = false;
    sceneView.insert(spinner_);
}

void Downloads::loadpage(paging::PageFetch fetch, Action ended) {
    ++loading_;
    spinner_->visible = true;
    spinner_->toFront();
    store_.fetchPage(fetch.page, [this, fetch, ended = std::move(ended)](bool) {
        spinner_->visible = --loading_ > 0;
        // For a pair, the count drops here and rises again in the nested call, so `ended` runs
        // once, after the second page.
        if (fetch.pair && fetch.page < maxPage_) return loadpage({fetch.page + 1}, ended);
        ended();
    });
}

void Downloads::loadpageList(int n, Stored stored) {
    while (n <= maxPage_ && store_.hasPage(n)) ++n;
    if (n > maxPage_) return;
    platform_.log("prefetching page " + std::to_string(n));
    store_.fetchPage(n, [this, n, stored = std::move(stored)](bool isError) {
        if (!isError) stored(n);
        loadpageList(n + 1, stored);
    });
}

void Downloads::loadthumb(int n, Stored stored) {
    while (n <= maxPage_ && store_.hasThumbnail(n)) ++n;
    if (n > maxPage_) return;
    store_.fetchThumbnail(n, [this, n, stored = std::move(stored)](bool isError) {
        if (isError) {
            // The same n is tried again, so `stored` hears of thumbnails in rising order.
            scope_.after(kThumbnailRetryPause, [this, n, stored] { loadthumb(n, stored); });
            return;
        }
        stored(n);
        loadthumb(n + 1, stored);
    });
}

}  // namespace zel::online
