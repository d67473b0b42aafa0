/*
 * Turns the JSON profile into a list of ShelfBook and carries changes back. Marks are made in the
 * list first; writeBackProfile then reads the file afresh and touches just the records of the same
 * loan, so a loan added meanwhile survives. SavedRecord works on the file alone, to undo a new
 * loan.
 */
#include "library/loan_records.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>

#include "library/answers.h"
#include "shell/text.h"

namespace zel {
namespace {

/// All that follows the placeholder.
std::span<Json> loansOf(std::optional<Json>& profile) {
    // The span points into `profile`, which must outlive it. A profile that is neither missing nor
    // empty has to be an array, or get_ref throws.
    if (!profile || profile->empty()) return {};
    return std::span(profile->get_ref<Json::array_t&>()).subspan(1);
}

Json* recordOf(std::optional<Json>& profile, const std::string& bookcode) {
    for (Json& record : loansOf(profile)) {
        if (textField(record, "bookcode") == bookcode) return &record;
    }
    return nullptr;
}

ShelfBook shelfBook(const Json& record) {
    return {.bookcode = textField(record, "bookcode"),
            .summary = summaryOf(record, "page"),
            .year = abridged(textField(record, "year")),
            .pages = std::clamp(toWholeNumber(textField(record, "page")).value_or(1), 1, kMostPages),
            .expired = textField(record, "expired"),
            .expirytime = textField(record, "expirytime"),
            .loancount = textField(record, "loancount")};
}

/// Not so once the book was borrowed again.
bool isSameLoan(const ShelfBook& a, const ShelfBook& b) {
    // The bookcode alone is not enough: an ended mark from the old loan would otherwise end the
    // new one in the file.
    return a.bookcode == b.bookcode && a.loancount == b.loancount && a.expirytime == b.expirytime;
}

}  // namespace

BookFolder folderOf(const Shell& shell, const std::string& bookcode) {
    return {shell.platform.files, shell.platform.folders.documents, bookcode};
}

SavedRecord::SavedRecord(const BookProfile& profile, std::string bookcode)
    : profile_(profile), bookcode_(std::move(bookcode)) {
    auto books = profile_.getBooksJSON();
    known_ = books.has_value();
    if (const Json* record = recordOf(books, bookcode_)) record_ = std::make_shared<const Json>(*record);
}

bool SavedRecord::restore() const {
    if (!known_) return false;
    // There was no record before the new loan, so undoing means deleting the one it added.
    if (!record_) {
        profile_.DeleteBook(bookcode_);
        return true;
    }
    auto books = profile_.getBooksJSON();
    Json* renewed = recordOf(books, bookcode_);
    // Only a record that is still there is replaced; one deleted in the meantime is not brought
    // back.
    if (!renewed) return false;
    *renewed = *record_;
    return profile_.writeBooksJSON(*books);
}

std::optional<double> ShelfBook::loanEnd() const {
    const auto milliseconds = toNumber(expirytime);
    if (!milliseconds) return std::nullopt;
    // The record holds milliseconds: "1700000000000" gives 1700000000.
    return *milliseconds / 1000;
}

void ShelfRecords::load() {
    auto profile = shell_.gProfile.getBooksJSON();
    booksProfile_.clear();
    for (const Json& record : loansOf(profile)) {
        // Skipped entries, like the placeholder, make an index in the list differ from the one in
        // the file, so write-backs match by loan and not by position.
        if (record.is_object()) booksProfile_.push_back(shelfBook(record));
    }
}

void ShelfRecords::dropBooksWithoutCover() {
    std::erase_if(booksProfile_,
                  [&](const ShelfBook& book) { return !folderOf(shell_, book.bookcode).hasThumbnail(1); });
}

void ShelfRecords::markEnded(std::size_t index) {
    booksProfile_[index].expired = "true";
    writeBackProfile(Order::AsItIs);
}

void ShelfRecords::expireByClock() {
    const auto now = static_cast<double>(shell_.platform.device.wallClock().time_since_epoch().count());
    bool marked = false;
    for (ShelfBook& book : booksProfile_) {
        // A loan without a readable end is compared as if it ended now, and so is kept.
        if (book.loanEnd().value_or(now) >= now) continue;
        book.expired = "true";
        marked = true;
    }
    if (marked) writeBackProfile(Order::AsItIs);
}

void ShelfRecords::arrangeBooks() {
    const auto firstEnded =
        std::stable_partition(booksProfile_.begin(), booksProfile_.end(), std::not_fn(&ShelfBook::ended));
    // With no ended loan there is nothing to move, and the file is left alone.
    if (firstEnded != booksProfile_.end()) writeBackProfile(Order::EndedLast);
}

void ShelfRecords::writeBackProfile(Order order) const {
    auto profile = shell_.gProfile.getBooksJSON();
    if (!profile) return;
    const auto loans = loansOf(profile);
    for (Json& record : loans) {
        const auto endsIt = [stored = shelfBook(record)](const ShelfBook& book) {
            return book.ended() && isSameLoan(book, stored);
        };
        // Marks are only ever set here, so a loan that the file already holds as ended stays so.
        if (record.is_object() && std::ranges::any_of(booksProfile_, endsIt)) record["expired"] = "true";
    }
    if (order == Order::EndedLast) {
        // `loans` begins after the placeholder, which therefore keeps its place at the front. The
        // sort is stable: current and ended loans each keep their order.
        std::stable_partition(loans.begin(), loans.end(),
                              [](const Json& record) { return !shelfBook(record).ended(); });
    }
    if (!shell_.gProfile.writeBooksJSON(*profile)) shell_.platform.log("writeRecord file error");
}

void ShelfRecords::deleteBook(const std::string& bookcode) {
    // The list may be older than the file, and the folder's removal is told which other books
    // remain.
    load();
    std::vector<std::string> otherBooks;
    for (const ShelfBook& book : booksProfile_) {
        if (book.bookcode != bookcode) otherBooks.push_back(book.bookcode);
    }
    folderOf(shell_, bookcode).remove(otherBooks);
    shell_.gProfile.DeleteBook(bookcode);
    load();
}

}  // namespace zel
