/*
 * Prepares a book for reading and downloads its pages and thumbnails in the background, one chain
 * for each. The constructor sets the shared DownloadState from the counters kept in the book's
 * folder, and startDownload() then starts the chains that are not recorded as complete. Each chain
 * is driven by a Job whose callbacks tell it what is stored, when it may fetch and how. Those
 * callbacks also write progress back to the shared state, and the page chain reports to listeners
 * through the signals.
 */
#include "reader/opening.h"

#include <algorithm>

#include "shell/dialogs.h"
#include "shell/scene_names.h"

namespace zel::reader {
namespace {

using Counter = BookFolder::Counter;

constexpr Millis kPauseAfterPage = 200ms;
constexpr Millis kPauseAfterThumbnail = 100ms;

}  // namespace

Opening::Opening(Shell& shell, const Lending& lending, Scope& requests)
    : bookcode(shell.store.reading.choice_bookcode),
      folder(shell.platform.files, shell.platform.folders.documents, bookcode),
      access(readAccess(shell)),
      platform_(shell.platform),
      lending_(lending),
      requests_(requests),
      download_(shell.store.download),
      maxPage_(shell.store.reading.maxPage),
      scope_(platform_.loop),
      pages_(scope_, folder, maxPage_, pageJob()),
      thumbnails_(scope_, folder, maxPage_, thumbnailJob()) {
    shell.store.loan.gNewOld = access.family;

    if (!folder.has(Counter::LastPage)) folder.write(Counter::LastPage, 1);
    // A stored page beyond the book is pulled into range: 250 in a book of 200 pages becomes 200.
    // std::clamp needs maxPage_ to be at least 1.
    download_.gLastPage = std::clamp(folder.read(Counter::LastPage).value_or(1), 1, maxPage_);

    download_.checkOver = pages_.recordedComplete();
    download_.checkThumbOver = thumbnails_.recordedComplete();
    download_.gNowPrecent = percentOf(std::max(folder.read(Counter::NextPage).value_or(0), 0), maxPage_);
}

void Opening::close() {
    scope_.cancel();
    download_.gLoading = download_.gTransf = download_.gEnterBookf = download_.gFirstEnterBook = false;
}

// Called while the members declared after access are still uninitialised, so it may use folder and
// the given shell, but not platform_ or download_. A family recorded in the folder wins over the
// store's; without one, the store's is recorded for the next opening.
ImageAccess Opening::readAccess(Shell& shell) const {
    const auto family = folder.readFamily();
    if (!family) folder.writeFamily(shell.store.loan.gNewOld);
    return {.family = family.value_or(shell.store.loan.gNewOld),
            .code = folder.readDownloadCode(shell.settings.defaultRequestCode),
            .ids = folder.readIds()};
}

void Opening::startDownload() {
    if (!download_.checkOver) {
        download_.gLoading = true;
        pages_.start();
    }
    if (!download_.checkThumbOver) thumbnails_.start();
}

DownloadChain::Job Opening::pageJob() {
    return {.counter = Counter::NextPage,
            .pauseAfterFetch = kPauseAfterPage,
            .stored = [this](int n) { return folder.hasPage(n); },
            .mayFetch = [this] { return platform_.scenes.current() == kReaderScene; },
            .fetch = [this](int n, auto done) { fetch(&Lending::fetchPage, n, folder.page(n), std::move(done)); },
            .fetched =
                [this](int n, bool onward) {
                    if (onward) recordPercent(n + 1);
                    pageStored.send(n);
                },
            .ended =
                [this](bool complete) {
                    if (complete) recordPercent(maxPage_);
                    // The state is settled before the signal goes out, so listeners of pagesEnded
                    // read the final values.
                    download_.checkOver = complete;
                    download_.gLoading = false;
                    pagesEnded.send(complete);
                }};
}

DownloadChain::Job Opening::thumbnailJob() {
    return {
        .counter = Counter::NextThumbnail,
        .pauseAfterFetch = kPauseAfterThumbnail,
        .stored = [this](int n) { return folder.hasThumbnail(n); },
        .mayFetch = [this] { return platform_.scenes.current() == kReaderScene; },
        .fetch = [this](int n, auto done) { fetch(&Lending::fetchThumbnail, n, folder.thumbnail(n), std::move(done)); },
        .fetched = [](int, bool) {},
        .ended = [this](bool complete) { download_.checkThumbOver = complete; }};
}

// Requests run in requests_, which close() does not cancel, so a reply can come after the closing.
// The callback therefore holds the device itself and not `this`.
void Opening::fetch(Fetch how, int n, const Path& file, Http::Downloaded done) {
    (lending_.*how)(requests_, access, n, file, [&device = platform_.device, done = std::move(done)](bool isError) {
        if (isError) networkErrorAlert(device);
        done(isError);
    });
}

void Opening::recordPercent(int nextPage) {
    download_.gNowPrecent = percentOf(nextPage, maxPage_);
    folder.write(Counter::Percent, download_.gNowPrecent);
}

}  // namespace zel::reader
