/*
 * Starts the simulated app with a lent book and opens it in the online reader. The saved page has
 * to be on disk and the flip effect set before the outside app opens the book, so enter does those
 * first; open adds the wait.
 */
#include "tests/online_reader/fixture.h"

namespace zel::test {

void OnlinePatron::enter(const Opening& opening) {
    book.pages = opening.pages;
    service.lend({.book = book});
    load(opening.orientation);
    if (opening.at) savePage(std::to_string(*opening.at));
    reading().oldflipType = opening.effect;
    outside.emplace(shell(), std::string("http://service") + sim::LendingService::kContentPath);
    outside->start();
    outside->open(book);
}

void OnlinePatron::open(const Opening& opening) {
    enter(opening);
    advance(4s);
}

void OnlinePatron::closeBook() {
    if (!barsShown()) openBars();
    tap(kBackButton);
    tap("Yes");
}

void OnlinePatron::savePage(const std::string& text) const {
    // A failed assertion leaves only this function; the test goes on.
    ASSERT_TRUE(Files().makeFolder(lastPageFile().parent_path()) && files.write(lastPageFile(), text));
}

std::vector<int> OnlinePatron::framed() const {
    std::vector<int> pages;
    const auto frame = shape("frame");
    for (int n = 1; frame && n <= book.pages; ++n) {
        const auto sheet = shape("thumb" + std::to_string(n));
        // A thumbnail counts if its centre is inside; merely touching the frame's edge is not
        // enough.
        if (sheet && frame->extent().contains(sheet->quad.bounds().center())) pages.push_back(n);
    }
    return pages;
}

}  // namespace zel::test
