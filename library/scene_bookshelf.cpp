/*
 * Runs the home screen around the loan check. Showing it loads the records, tells the grid what to
 * expect and starts the check, whose end calls showBooks to draw the covers. The panel's buttons
 * come back to the four handlers here; a removal starts a new check directly, a return only once
 * its answer arrives through `answered`.
 */
#include "library/scene_bookshelf.h"

#include "shell/scene_names.h"

namespace zel {
namespace {

constexpr int kAssumedPercent = 10;  // of a book that has no note of its own

}  // namespace

Bookshelf::Bookshelf(Shell& shell, const Lending& lending, CheckoutOverlay& checkout, Returns& returns)
    : shell_(shell),
      lending_(lending),
      checkout_(checkout),
      returns_(returns),
      panel_(shell, checkout,
             {.read = std::bind_front(&Bookshelf::read, this),
              .giveBack = std::bind_front(&Bookshelf::giveBack, this),
              .moreInfo = std::bind_front(&Bookshelf::moreInfo, this),
              .remove = std::bind_front(&Bookshelf::remove, this)}) {
    const auto background = view->add<Image>(shell.platform.artwork("image/zelbg.png"));
    background->moveTo(shell.platform.viewport().center());
    // The members are constructed before this body runs, so the background has to go beneath
    // anything they have put in the view.
    background->toBack();
}

void Bookshelf::show(Phase phase) {
    if (phase == Phase::Did) return shell_.platform.scenes.removePrevious();
    shell_.store.screen.rota_vistrel = kBookshelfScene;
    // Tied to whileShown_, so that a return answered after the screen is left does not start a
    // check on it.
    returns_.answered.listen(whileShown_, [this](ReturnOutcome outcome) { onReturnAnswer(outcome); });
    records_.load();
    records_.dropBooksWithoutCover();
    grid_.expect(records_.booksProfile());
    check_.start();
}

void Bookshelf::hide(Phase phase) {
    if (phase != Phase::Will) return;
    whileShown_.cancel();
    check_.stop();
    panel_.close();
}

void Bookshelf::showBooks() {
    // This runs after every completed check, so removing the last book also opens the checkout.
    if (records_.booksProfile().empty()) checkout_.open();
    grid_.setBooks(records_.booksProfile());
}

void Bookshelf::read(const ShelfBook& book) {
    Store& store = shell_.store;
    store.reading.openBook(book.bookcode, book.pages);
    store.screen.currentOrientation = store.screen.g_curr_Dir;

    const BookFolder folder = folderOf(shell_, book.bookcode);
    folder.writeIfMissing(BookFolder::Counter::Percent, kAssumedPercent);
    // A stored 130 is taken as 100, and a note that cannot be read as 10.
    store.download.gNowPrecent =
        std::clamp(folder.read(BookFolder::Counter::Percent).value_or(kAssumedPercent), 0, 100);
    shell_.platform.scenes.go(kReaderScene);
}

/// The book's own, which then is in force; failing that, the one in force.
Family Bookshelf::familyOf(const ShelfBook& book) {
    Family& gNewOld = shell_.store.loan.gNewOld;
    // The old value is read before the assignment, so a book without a family of its own leaves
    // the store unchanged.
    gNewOld = folderOf(shell_, book.bookcode).readFamily().value_or(gNewOld);
    return gNewOld;
}

void Bookshelf::giveBack(const ShelfBook& book) {
    returns_.returnBook({.family = familyOf(book),
                         .code = folderOf(shell_, book.bookcode).readDownloadCode(shell_.settings.defaultRequestCode),
                         .bookcode = book.bookcode});
}

void Bookshelf::onReturnAnswer(ReturnOutcome outcome) {
    // The return itself marks no record; the new check asks the services and finds the loan ended.
    // Without a verify key the device's clock decides instead. The other outcomes leave the shelf
    // as it is.
    if (outcome == ReturnOutcome::Returned) check_.start();
    if (outcome == ReturnOutcome::NoVerifyKey) check_.finishByClock();
}

void Bookshelf::moreInfo(const ShelfBook& book) {
    lending_.openBookPage(familyOf(book), book.bookcode);
}

void Bookshelf::remove(const ShelfBook& book) {
    records_.deleteBook(book.bookcode);
    grid_.change_page();  // the book's frame stands empty until the check has ended
    check_.start();
}

}  // namespace zel
