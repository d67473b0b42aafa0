/*
 * Puts a borrowed book on the simulated device, steers the reader through it and reads back what
 * is on screen. borrow() has to come first: it keeps the setup that enterReader() and slideTo()
 * use later, writes the book's files and profile record, and starts the app on them. Tests may
 * change files or state between borrow() and enterReader(); openBook() does both in one go and
 * waits 500 ms.
 */
#include "tests/reader/fixture.h"

#include <nlohmann/json.hpp>

namespace zel::test {

void ReadingPatron::borrow(const BookSetup& setup) {
    setup_ = setup;
    service.lend({.code = "1001", .lender = sim::Loan::Lender::ReaderApp, .book = {.pages = setup.pages}});
    load(setup.orientation);

    const int stored = setup.stored.value_or(setup.pages);
    const std::string page = sim::plainSheet(300, 400);
    const std::string thumbnail = sim::plainSheet(120, 160);
    for (int n = 1; n <= stored; ++n) {
        write("B1/" + std::to_string(n) + ".png", page);
        write("B1thumb/" + std::to_string(n) + ".png", thumbnail);
    }
    // These records must agree with the files written above, and both are in place before start().
    // Tests overwrite single records afterwards to make them disagree.
    write("B1/six.txt", "1001");
    write("B1/newold.txt", "1");
    write("B1/check.txt", std::to_string(stored));
    write("B1/checkThumb.txt", std::to_string(stored));

    Json info{{"bookcode", "B1"}, {"pages", setup.pages}, {"title", "A Title"}, {"chapter", setup.chapters.size()}};
    int number = 0;
    for (const sim::Chapter& chapter : setup.chapters) {
        // Numbering starts at 1: a first chapter "Three" on page 3 becomes chapter1 with
        // "c|3|x|Three".
        info["chapter" + std::to_string(++number)] = "c|" + std::to_string(chapter.page) + "|x|" + chapter.title;
    }
    shell().gProfile.writeRecord(info, "4000000000000");
    start();
    network.requests.clear();
}

void ReadingPatron::enterReader() {
    ReadingState& reading = store().reading;
    reading.openBook("B1", setup_.pages);
    reading.moveTo(setup_.at, screen().landscape());
    reading.oldflipType = setup_.curl ? FlipType::Curl : FlipType::Slide;
    platform().scenes.go(kReaderScene);
}

void ReadingPatron::openBook(const BookSetup& setup) {
    borrow(setup);
    enterReader();
    advance(500ms);
}

void ReadingPatron::swipe(double way) {
    // The way is centred on the screen: -300 starts 150 right of the middle and ends 150 left of
    // it.
    const Point from = screen().center() - Point{way / 2, 0};
    drag(from, from + Point{way, 0}, 5);
    advance(500ms);
}

void ReadingPatron::doubleTap(Point at) {
    tap(at);
    tap(at);
}

void ReadingPatron::slideTo(int page) {
    // The track leaves 45 units free at either end. On a width of 960 with 10 pages each page
    // takes 87, so page 7 is tapped at 45 + 6 * 87 = 567.
    const double pageLong = (screen().content().width - 90) / setup_.pages;
    tap(Point{45 + (page - 1) * pageLong, screen().bottom() - 100});
}

void ReadingPatron::closeBook() {
    pressBack();
    tap("Yes");
    settle();
}

std::string ReadingPatron::pageNumber() const {
    return std::get<TextLook>(shape("pageNumber").value().look).layout->text();
}

testing::AssertionResult ReadingPatron::restsOn(const Pages& pages) {
    if (pagesOnScreen() != pages) return testing::AssertionFailure() << testing::PrintToString(pagesOnScreen());
    if (store().reading.p1 != pages.front()) return testing::AssertionFailure() << "p1 is " << store().reading.p1;
    if (store().reading.scalef || curling()) return testing::AssertionFailure() << "zoomed or curling";

    Rect bounds;
    for (const int n : pages) {
        const auto stored = shape("book" + std::to_string(n));
        const Quad quad = stored ? stored->quad : shape("blank" + std::to_string(n))->quad;
        if (!quad.isRect()) return testing::AssertionFailure() << "page " << n << " is bent";
        bounds = bounds.united(quad.bounds());
    }
    // Pages are centred in the space below the status bar, so half its height is added: 14.4 for a
    // bar of 28.8.
    const Point center = screen().center() + Point{0, screen().statusbarHeight / 2};
    if (distance(bounds.center(), center) > 0.01) {
        return testing::AssertionFailure() << "centred at " << bounds.center().x << ", " << bounds.center().y;
    }
    return testing::AssertionSuccess();
}

Pages ReadingPatron::fetched(const std::string& kind) const {
    const std::string part = "/" + kind + "/";
    Pages numbers;
    for (const std::string& path : network.requestsWith(part)) {
        // std::stoi stops at the slash after the number, so "/page/12/" gives 12. Order and
        // repeats are kept, which lets tests see a page asked for twice.
        numbers.push_back(std::stoi(path.substr(path.find(part) + part.size())));
    }
    return numbers;
}

}  // namespace zel::test
