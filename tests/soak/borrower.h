// The books of the soak, and a patron who does the everyday things with them through the screen alone.
// Whatever does not come about throws.
#pragma once

#include <map>

#include "shell/scene_names.h"
#include "tests/host/host.h"
#include "tests/soak/round.h"

namespace zel::soak {

/// A book of pages in mixed sizes. Odd numbers are lent by the licence server, even ones by the portal.
sim::Loan loanOf(int number, int pages);
std::string codeOf(const std::string& bookcode);

/// The content of every file under `folder`, by its path from there.
std::map<Path, std::string> filesUnder(const Path& folder);

class Borrower : public test::Host {
public:
    /// From the shelf. It waits for nothing.
    void enterCode(const std::string& code);
    /// Lends the book, takes it out and stays in the reader until all of it is there.
    void borrow(const sim::Loan& loan);
    /// From the shelf, declining the last page.
    void open(const sim::Book& book);
    void turnForward();
    void showBars();
    void toggleBookmark();
    void closeBook();
    /// Borrows the book, marks its second page and closes it there.
    void keep(const sim::Loan& loan);
    /// From the shelf and back: a book that was kept has its pages and its bookmark.
    void requireKept(const sim::Book& book);

    bool inBookReader() const { return scene() == kReaderScene; }
    bool onShelf() const { return scene().starts_with(kBookshelfScene); }
};

}  // namespace zel::soak
