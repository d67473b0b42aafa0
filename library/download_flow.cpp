/*
 * Runs the steps that download flows share: ask for the status, wait for the metadata, record the
 * loan, and open the book when the pages are in. Each request is followed by a short series of
 * timed checks, and checkLateAnswer() serves an answer that comes after them. Derived flows supply
 * checkStatus(), takeBook() and finishBook(). Changes to progress_ are followed by publish(), and
 * drop() brings everything back to the start.
 */
#include "library/download_flow.h"

#include "shell/scene_names.h"

namespace zel {
namespace {

constexpr Millis kCheckInterval = 500ms;
// Four checks at 500 ms put the last one two seconds after the start.
constexpr int kChecks = 4;

bool isReader(const std::string& scene) {
    return isBookReaderScene(scene) || isOnlineReaderScene(scene);
}

}  // namespace

bool DownloadFlow::onShow() const {
    const std::string& current = shell_.platform.scenes.current();
    return current == twinScene(sceneName_, false) || current == twinScene(sceneName_, true);
}

void DownloadFlow::hide() {
    // Moving to a reader scene does not count as leaving, so the download goes on behind it.
    if (onShow() || isReader(shell_.platform.scenes.current())) return;
    shell_.platform.device.keepAwake(false);
    if (check_ == &DownloadFlow::checkStatus || progress_.stalled) drop();
}

void DownloadFlow::drop() {
    stopChecks();
    scope_.cancel();
    service_.drop();
    progress_ = {};
    publish();
}

void DownloadFlow::giveUp() {
    drop();
    // Changes the scene only from this flow's own screen, so that a failure in the background does
    // not pull the patron away from another one.
    if (onShow()) shell_.sceneVHCtrl(kBookshelfScene);
}

void DownloadFlow::startChecks(Check check) {
    stopChecks();
    check_ = check;
    checkTimer_ = scope_.repeat(kCheckInterval, kChecks,
                                [this, check](const TimerTick& tick) { (this->*check)(tick.count == kChecks); });
}

void DownloadFlow::stopChecks() {
    checkTimer_.cancel();
    check_ = nullptr;
}

/// An answer that comes after the last check gets one of its own.
void DownloadFlow::checkLateAnswer() {
    // check_ stays set when the timer runs out, which marks a step still waiting. stopChecks()
    // clears it, and late answers are then ignored.
    if (check_ && !checkTimer_.pending()) (this->*check_)(true);
}

void DownloadFlow::askStatus() {
    service_.setisDownloading(true);
    progress_.working = true;
    publish();
    service_.getBookConvertStatus([this] { checkLateAnswer(); });
    startChecks(&DownloadFlow::checkStatus);
}

void DownloadFlow::showStatus(std::string text) {
    progress_.working = false;
    progress_.statusShown = true;
    progress_.status = std::move(text);
    publish();
}

void DownloadFlow::hideStatus() {
    progress_.statusShown = false;
    publish();
}

void DownloadFlow::askMetadata() {
    service_.getBookMatadata([this] { checkLateAnswer(); });
    startChecks(&DownloadFlow::checkMetadata);
}

void DownloadFlow::checkMetadata(bool last) {
    if (const auto& book = service_.getJSON_metadata()) {
        // Stopped before the book is handed on, so that a further tick cannot take it twice.
        stopChecks();
        takeBook(*book);
    } else if (last && !service_.awaitsMetadata()) {
        stall();
    }
}

void DownloadFlow::recordLoan(const Metadata& book) {
    shell_.gSystem.createFolder(book.bookcode);
    // Needs book.record to hold a value.
    shell_.gProfile.writeRecord(*book.record, service_.loan().loanEnd);
    hideStatus();
    if (onShow()) shell_.platform.device.keepAwake(true);
}

void DownloadFlow::stall() {
    // Off screen nobody would see the stalled state, so the work is dropped instead.
    if (!onShow()) return drop();
    stopChecks();
    progress_.stalled = true;
    publish();
}

void DownloadFlow::setPercentPage(int page, int /*thumbnail*/, int pages) {
    progress_.percent = percentOf(page, pages);
    publish();
}

void DownloadFlow::Done(const std::vector<int>& /*errorList*/) {
    service_.setisDownloading(false);
    progress_ = {};
    publish();

    const Metadata& book = *service_.getJSON_metadata();
    const bool opening = !isReader(shell_.platform.scenes.current());
    // Comes before openBook(), so the derived flow has written its values when the reader scene
    // starts.
    finishBook(book, opening);
    if (opening) openBook(book);
}

void DownloadFlow::openBook(const Metadata& book) {
    Store& store = shell_.store;
    store.reading.openBook(book.bookcode, book.pages);
    store.loan.gBookInfo = book.summary;
    store.loan.gNewOld = service_.loan().family;
    shell_.platform.scenes.go(kReaderScene);
}

}  // namespace zel
