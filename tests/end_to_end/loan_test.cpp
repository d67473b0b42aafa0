/*
 * Takes one loan through the real app: entering the code, reading, closing the book and opening it
 * again. Each page is a single sheet of its own hue, so a pixel or a line of pixels tells which
 * page is showing. Input goes to fixed places in the window, and each step waits for the colour it
 * should bring before the next one starts. The stored files are compared once the book is closed.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "simulator/service/png.h"
#include "tests/desktop/desktop.h"

namespace zel::desktop {
namespace {

using testing::HasSubstr;

constexpr int kPages = 13;        // more than the first download brings
constexpr int kHueTolerance = 5;  // degrees
constexpr QSize kPageSize{900, 1200};
constexpr QSize kThumbnailSize{120, 160};

// Places in the window, each on a spot of plain colour.
constexpr QPoint kCodeField{480, 394};
constexpr QPoint kConfirmButton{618, 394};
constexpr QPoint kFirstCover{125, 210};
constexpr QPoint kReturnButton{520, 100};
constexpr QPoint kReadButton{360, 888};
constexpr QPoint kYesButton{185, 900};
constexpr QPoint kPageLeft{120, 600};
constexpr QPoint kPageRight{600, 600};
constexpr QPoint kSpreadLeft{240, 360};
constexpr QPoint kSpreadRight{760, 360};
/// A page covers all of it only once its turn has ended.
constexpr QRect kLineAcrossPage{0, 600, Desktop::kWindowSize.width(), 1};

QColor colorOf(int page) {
    // Dividing by one more than the page count keeps the last hue below 360: page 1 gets 25, page
    // 2 gets 51 and page 13 gets 334. Neighbours are thus at least 25 degrees apart, far beyond
    // the tolerance.
    return QColor::fromHsv(page * 360 / (kPages + 1), 160, 220);
}

bool isDimmed(QColor seen, QColor page) {
    // Darkening keeps the hue but for rounding, while the value must fall from 220 to below 110.
    // White, grey and black have hue -1, which is not near that of any page.
    return std::abs(seen.hue() - page.hue()) <= kHueTolerance && seen.value() < page.value() / 2;
}

std::string sheet(int page, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colorOf(page));
    return sim::encodePng(image);
}

class RealWindow : public testing::Test, public Desktop {
protected:
    std::string stored(const std::string& file) const {
        // A missing file reads as an empty string, which lets a test poll for a file that is yet
        // to come.
        std::ifstream in(documents() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string storedPage(int n) const { return stored("hues/" + std::to_string(n) + ".png"); }

    void see(const std::string& what, QPoint at, QColor color) { waitForColor(what, {at, at}, color); }
    void seePage(int n) { waitForColor("page " + std::to_string(n), kLineAcrossPage, colorOf(n)); }

    /// The button alone is no sign of the question, as a page too is white until it is decoded.
    void answerYes(const std::string& question, int overPage) {
        // The page must be dimmed first; only then does white at the button's place mean the
        // button.
        waitFor(question, [&] { return isDimmed(display.grab().pixelColor(kPageLeft), colorOf(overPage)); });
        see(question, kYesButton, Qt::white);
        display.click(kYesButton);
    }

    void closeBook(int atPage) {
        display.press("Escape");
        answerYes("the close-book question", atPage);
        // The cover is the thumbnail of page 1, so it has that page's colour.
        see("the cover on the shelf", kFirstCover, colorOf(1));
    }
};

TEST_F(RealWindow, ABookIsBorrowedReadClosedAndTakenUpAgain) {
    service.lend({.code = "4711",
                  .book = {.bookcode = "hues",
                           .title = "Hues",
                           .pages = kPages,
                           .pageImage = [](int n) { return sheet(n, kPageSize); },
                           .thumbnailImage = [](int n) { return sheet(n, kThumbnailSize); }}});
    launch();

    see("the code field", kCodeField, Qt::white);
    display.click(kCodeField);
    display.type("4711");
    display.click(kConfirmButton);
    seePage(1);

    for (const int page : {2, 3, 4}) {
        // Dragging leftwards turns forward, and dragging rightwards turns back.
        display.drag(kPageRight, kPageLeft);
        seePage(page);
    }
    // Going back makes the page to be remembered, 3, differ from the furthest one reached, 4.
    display.drag(kPageLeft, kPageRight);
    seePage(3);

    waitFor("the rest of the book", [this] { return !storedPage(kPages).empty(); });
    closeBook(3);

    EXPECT_THAT(stored("bookprofile.txt"), HasSubstr("\"Hues\""));
    EXPECT_EQ(stored("hues/six.txt"), "4711");
    EXPECT_EQ(stored("hues/precent.txt"), "100");
    EXPECT_EQ(stored("hues/lastpage.txt"), "3");
    for (int n = 1; n <= kPages; ++n) {
        // The sheets are made anew and compared byte for byte. EXPECT_TRUE keeps a mismatch from
        // printing whole PNG files.
        EXPECT_TRUE(storedPage(n) == sheet(n, kPageSize)) << "page " << n;
    }

    display.click(kFirstCover);
    see("the book's panel", kReturnButton, Qt::white);
    display.click(kReadButton);
    // The book opens at page 1 with the question above it; the answer then leads to page 3.
    answerYes("the last-page question", 1);
    seePage(3);

    // At 960 x 720 the window is wide enough for two pages, with the even one on the left, so page
    // 3 shares the spread with page 2.
    display.resize("ZelReader", kWindowSize.transposed());
    see("the spread's left page", kSpreadLeft, colorOf(2));
    see("the spread's right page", kSpreadRight, colorOf(3));
    // Back in portrait the spread's left page stays, so 2 is what the next closing stores.
    display.resize("ZelReader", kWindowSize);
    seePage(2);

    closeBook(2);
    EXPECT_EQ(stored("hues/lastpage.txt"), "2");
}

}  // namespace
}  // namespace zel::desktop
