/*
 * Walks the shelf by index, one request at a time: each answer marks its record if need be and
 * starts the next question. Running out of records or failing to reach a service leads to
 * finish(), which arranges the records and then reports. A walk cancelled by stop() reports
 * nothing.
 */
#include "library/loan_check.h"

namespace zel {

void LoanCheck::start() {
    stop();
    getbookparameter(0);
}

void LoanCheck::getbookparameter(std::size_t checkNum) {
    if (checkNum >= records_.booksProfile().size()) return finish();
    const std::string& bookcode = records_.booksProfile()[checkNum].bookcode;
    const BookFolder folder = folderOf(shell_, bookcode);
    const auto code = folder.tryDownloadCode(shell_.settings.defaultRequestCode);
    if (!code) return getbookparameter(checkNum + 1);  // asked with another code, the service would deny the loan
    const BookLoan loan{.family = chooseFamily(folder), .code = *code, .bookcode = bookcode};
    shell_.store.loan.gNewOld = loan.family;
    lending_.checkLoan(scope_, loan, [this, checkNum](Standing standing) { onCheckAnswer(checkNum, standing); });
}

/// In portrait every book moves to the reader-app family, for good. The services may rely on that.
Family LoanCheck::chooseFamily(const BookFolder& folder) const {
    const auto stored = folder.readFamily();
    const Family family = shell_.platform.viewport().landscape() ? stored.value_or(Family::Licence) : Family::ReaderApp;
    // An empty `stored` also differs from `family`, so a book without a note gets its default
    // written down.
    if (family != stored) folder.writeFamily(family);
    return family;
}

void LoanCheck::onCheckAnswer(std::size_t checkNum, Standing standing) {
    if (standing == Standing::Unreachable) return finishByClock();
    if (standing == Standing::NotUnderstood) shell_.platform.log("The answer to a loan check was not understood");
    if (standing == Standing::Ended) records_.markEnded(checkNum);
    getbookparameter(checkNum + 1);
}

void LoanCheck::finishByClock() {
    // The bookshelf can call this while a request is out; its late answer would resume the walk
    // and finish a second time.
    stop();
    records_.expireByClock();
    finish();
}

void LoanCheck::finish() {
    records_.arrangeBooks();
    finished_();
}

}  // namespace zel
