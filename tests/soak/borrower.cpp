/*
 * Makes up test books and plays a patron who finds everything by the name of its shape. The longer
 * errands are chained from the short ones: keep leaves a book with a bookmark on its second page,
 * and requireKept later walks the same way to look for it. The steps depend on the screen that the
 * one before left behind, so their order matters.
 */
#include "tests/soak/borrower.h"

namespace zel::soak {
namespace {

constexpr const char* kUnmarked = "i_bookmark01.png";
constexpr const char* kMarked = "i_bookmark03.png";

// The sheets repeat after eight, so n = 9 gives the second one again. Among them are extreme
// strips and a single pixel.
std::string mixedSheet(int n) {
    static const std::array kSheets{sim::plainSheet(300, 400), sim::plainSheet(255, 330),  sim::plainSheet(400, 300),
                                    sim::plainSheet(300, 400), sim::plainSheet(40, 500),   sim::plainSheet(600, 60),
                                    sim::plainSheet(1, 1),     sim::plainSheet(1275, 1650)};
    return kSheets[n % kSheets.size()];
}

}  // namespace

// Swaps the leading letter for 700: B12 becomes 70012.
std::string codeOf(const std::string& bookcode) {
    return "700" + bookcode.substr(1);
}

sim::Loan loanOf(int number, int pages) {
    const std::string bookcode = "B" + std::to_string(number);
    sim::Loan loan{.code = codeOf(bookcode),
                   .lender = number % 2 == 1 ? sim::Loan::Lender::Licence : sim::Loan::Lender::ReaderApp,
                   .book = {.bookcode = bookcode, .pages = pages}};
    // Adding the book's number shifts the cycle, so neighbouring books differ on the same page.
    loan.book.pageImage = [number](int n) { return mixedSheet(number + n); };
    loan.book.thumbnailImage = loan.book.pageImage;
    // With 3 pages the chapters point to 1, 2, 1, 3 and 8: out of order, one twice and one past
    // the end.
    for (const int page : {1, 2, pages / 2, pages, pages + 5}) loan.book.chapters.push_back({page, "A chapter"});
    return loan;
}

// Relative paths let the files of one host be matched with those of another.
std::map<Path, std::string> filesUnder(const Path& folder) {
    std::map<Path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Files().read(entry).value();
    }
    return files;
}

void Borrower::enterCode(const std::string& code) {
    if (!shows("input")) tap("Btn_download");
    type(code);
    tap("yes_btn");
}

void Borrower::borrow(const sim::Loan& loan) {
    service.lend(loan);
    enterCode(loan.code);
    // A reference, so that the condition sees the flags change while time advances.
    const DownloadState& download = store().download;
    require(advanceUntil([&] { return inBookReader() && download.checkOver && download.checkThumbOver; }),
            loan.book.bookcode + " cannot be borrowed");
    settle();
}

void Borrower::open(const sim::Book& book) {
    tap("frame " + book.bookcode);
    tap("Button_Read");
    settle();
    // Declining matters to requireKept, which expects the cover first.
    if (shows("Btn_lastpageconfirm")) tap("No");
    require(inBookReader(), book.bookcode + " does not open");
}

void Borrower::turnForward() {
    constexpr Point kHalfWay{150, 0};
    drag(screen().center() + kHalfWay, screen().center() - kHalfWay);
    settle();
}

void Borrower::showBars() {
    // Tapped only while the bars are away.
    if (!store().reading.optionf) tap(screen().center());
    settle();
}

void Borrower::toggleBookmark() {
    showBars();
    tap(shows(kMarked) ? kMarked : kUnmarked);
}

void Borrower::closeBook() {
    pressBack();
    tap("Yes");
    settle();
    require(onShelf(), "the book does not close");
}

void Borrower::keep(const sim::Loan& loan) {
    borrow(loan);
    turnForward();
    toggleBookmark();
    closeBook();
}

void Borrower::requireKept(const sim::Book& book) {
    open(book);
    require(shows("book1"), book.bookcode + " has lost its cover");
    turnForward();
    showBars();
    require(shows("book2"), book.bookcode + " has lost a page");
    require(shows(kMarked), book.bookcode + " has lost its bookmark");
    closeBook();
}

}  // namespace zel::soak
