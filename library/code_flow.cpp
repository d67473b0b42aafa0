/*
 * Takes a verified loan from the download screen to a registered, downloaded book. borrow()
 * prepares the loan and changes the scene, and show() starts the work once that scene is up.
 * Status checks then repeat until the book is transferred, after which the metadata leads to
 * takeBook(), the registration and the download. The flag ready_ ties borrow() to the show() that
 * follows it.
 */
#include "library/code_flow.h"

#include "library/loan_records.h"
#include "shell/scene_names.h"

namespace zel {
namespace {

constexpr Millis kPortraitRepoll = 5s;
constexpr Millis kLandscapeRepoll = 15s;

}  // namespace

// The base is constructed before service_, so its constructor may only bind this reference, not
// use the service.
CodeFlow::CodeFlow(Shell& shell, const Lending& lending, CheckoutOverlay& checkout)
    : DownloadFlow(shell, service_, kDownloadScene), lending_(lending), checkout_(checkout), service_(shell, lending) {}

void CodeFlow::borrow(const NewLoan& loan) {
    drop();
    // A loan that cannot be parsed still changes the scene; show() then gives up.
    ready_ = service_.jsonParse(loan).has_value();
    shell_.sceneVHCtrl(kDownloadScene);
}

void CodeFlow::show(Phase phase) {
    // Comes first because ready_ is already false during a download, and showing the scene again
    // would otherwise give it up.
    if (service_.getisDownloading()) return;
    if (phase == Phase::Will && !ready_) return giveUp();
    if (phase == Phase::Did && std::exchange(ready_, false)) {
        shell_.store.loan.gNewOld = service_.loan().family;
        Button_Yes();
    }
}

void CodeFlow::checkStatus(bool last) {
    shell_.store.loan.gTransOver = service_.getTrans();
    if (service_.getTrans()) {
        repolling_.stop();
        askMetadata();
    } else {
        showStatus("Book is transferring.");
        armRepoll();
    }
    if (!last) return;
    const auto& answer = service_.getJSON_convertstatus();
    showStatus(answer && !answer->message.empty() ? answer->message : "Book is transfering.");
}

void CodeFlow::armRepoll() {
    // Checks come every half second; resetting the time on each would keep putting off the next
    // poll.
    if (!repolling_.running()) lastPoll_ = scope_.now();
    repolling_.start();
}

void CodeFlow::repoll() {
    const Millis interval = shell_.platform.viewport().landscape() ? kLandscapeRepoll : kPortraitRepoll;
    // Runs with the frames, but asks again only after more than 5 s in portrait or 15 s in
    // landscape.
    if (scope_.now() - lastPoll_ <= interval) return;
    lastPoll_ = scope_.now();
    Button_Yes();
}

void CodeFlow::takeBook(const Metadata& book) {
    // Must be read before recordLoan() writes the new record, or a refusal would have nothing to
    // restore.
    const SavedRecord earlier(shell_.gProfile, book.bookcode);
    recordLoan(book);
    shell_.store.loan.gBookCode = book.bookcode;

    const BookLoan loan{.family = service_.loan().family, .code = service_.loan().code, .bookcode = book.bookcode};
    lending_.registerDevice(scope_, loan, [this, book, earlier](Registration registration) {
        switch (registration) {
            case Registration::Granted: return downloadBook(book);
            case Registration::Unsettled: return stall();
            case Registration::Refused:
                if (!earlier.known()) {
                    // Nothing says that the book had no record before, so this one stays for the next loan check.
                    shell_.platform.log("A refused loan keeps its record, as the profile could not be read before");
                } else if (!earlier.restore()) {
                    shell_.platform.log("writeRecord file error");
                }
                checkout_.rejectCode();
                return giveUp();
        }
    });
}

void CodeFlow::finishBook(const Metadata& book, bool opening) {
    const int percent = percentOf(kFirstPages, book.pages);
    const BookFolder folder = folderOf(shell_, book.bookcode);
    folder.write(BookFolder::Counter::Percent, percent);
    folder.write(BookFolder::Counter::LastPage, 1);
    // When a reader scene is on show, the store's values are left as they are.
    if (!opening) return;
    shell_.store.download.gNowPrecent = percent;
    shell_.store.download.gFirstEnterBook = true;
}

}  // namespace zel
