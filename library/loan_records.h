// The library's dealings with the book profile beyond adding a loan.
//
// The profile may change while a request is out, so every change here is applied to the file as it is at that moment.
// A profile that cannot be read counts as empty and is not written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/book_folder.h"
#include "shell/shell.h"

namespace zel {

BookFolder folderOf(const Shell& shell, const std::string& bookcode);

/// A book's loan record as it stood before a new loan, or the fact that it had none, or that the profile could not
/// be read then: a failed read says nothing of what the profile held.
class SavedRecord {
public:
    SavedRecord(const BookProfile& profile, std::string bookcode);

    /// The profile was read, so restore() knows what to bring back.
    bool known() const { return known_; }
    /// False if the profile could not be changed back. Changes nothing unless known().
    bool restore() const;

private:
    const BookProfile& profile_;
    std::string bookcode_;
    bool known_ = false;
    std::shared_ptr<const Json> record_;
};

struct ShelfBook {
    std::string bookcode;
    BookSummary summary;
    std::string year;
    int pages = 1;        ///< from 1 to kMostPages, whatever the record says
    std::string expired;  ///< "false" or "true", unless the record is damaged
    std::string expirytime;
    std::string loancount;

    // A damaged record is neither: it keeps its place among the loans, and can be deleted.
    bool onLoan() const { return expired == "false"; }
    bool ended() const { return expired == "true"; }

    /// In seconds since the epoch; nothing if the record holds no number.
    std::optional<double> loanEnd() const;
};

/// The loans that one bookshelf knows of.
class ShelfRecords {
public:
    explicit ShelfRecords(Shell& shell) : shell_(shell) {}

    const std::vector<ShelfBook>& booksProfile() const { return booksProfile_; }

    void load();
    /// From the shelf only; their records stay.
    void dropBooksWithoutCover();

    void markEnded(std::size_t index);
    /// Ends the loans whose time is up by the device's clock.
    void expireByClock();
    /// Moves ended loans behind current ones.
    void arrangeBooks();

    /// Removes the book's folders and its record from the device.
    void deleteBook(const std::string& bookcode);

private:
    enum class Order { AsItIs, EndedLast };
    void writeBackProfile(Order order) const;

    Shell& shell_;
    std::vector<ShelfBook> booksProfile_;
};

}  // namespace zel
