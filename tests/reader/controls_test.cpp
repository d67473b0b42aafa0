/*
 * Drives the reader's bars, slider, bookmarks, panel and question box by simulated touches, and
 * judges them by the shapes on screen, the stored profile, the network requests and the opened
 * URLs. Tests act through tap or drag and call settle() where an animation has to end before the
 * check. Where the book's data must differ from the usual, borrow() comes first, then the change
 * to store or profile, then enterReader(), so that the change is in place when the reader opens.
 */
#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

using testing::EndsWith;

constexpr const char* kMarked = "i_bookmark03.png";
constexpr const char* kUnmarked = "i_bookmark01.png";

class Controls : public Reading {
protected:
    void openTab(const std::string& tab) {
        tap("b_toc.png");
        tap(tab);
    }
    Pages bookmarks() { return shell().gProfile.readbookmark("B1"); }
};

TEST_F(Controls, ASingleTapTogglesTheBars) {
    openBook({});
    EXPECT_FALSE(shows("naviBar"));
    // The finger goes 500 units down but 20 across, and this must still count as a tap.
    drag({400, 400}, {420, 900});
    advance(150ms);
    EXPECT_TRUE(store().reading.optionf) << "a second tap may yet come";
    settle();
    EXPECT_FALSE(shows("b_toc.png") || shows("knob"));

    tap(Point{400, 20});
    settle();
    EXPECT_TRUE(shows("b_toc.png") && shows("knob"));
}

TEST_F(Controls, TheTopBarIsSizedForTheDeviceAndClosesWhenTouched) {
    DeviceFacts eightInches = kTablet;
    eightInches.xDpi = eightInches.yDpi = 280;
    // The two tablets differ in nothing but dpi, yet the bar's height goes from 55 to 120, so the
    // height depends on the density as well.
    for (const auto& [facts, height] : {std::pair{kDesktop, 88}, {kTablet, 55}, {eightInches, 120}, {kPhone, 120}}) {
        device.deviceFacts = facts;
        openBook({});
        const Rect back = find("b_backbookshelf.png");
        EXPECT_NEAR(back.height(), height, 0.01);
        EXPECT_NEAR(back.yMin, screen().belowStatusBar(), 0.01);

        tap(Point{430, back.yMax - 2});
        settle();
        EXPECT_FALSE(shows("b_toc.png"));
    }
}

TEST_F(Controls, ADragFromTheLowerPartOfATallTopBarTurnsThePage) {
    device.deviceFacts = kPhone;
    openBook({});
    // The phone's bar is 120 high, so this point lies 110 below the status bar's edge, past the 88
    // where touches belong to the bar alone.
    const double overPages = find("b_backbookshelf.png").yMax - 10;  // and below the 88 units that are only the bar's
    ASSERT_GT(overPages, screen().belowStatusBar() + 88);
    drag({640, overPages}, {280, overPages});
    settle();
    EXPECT_TRUE(restsOn({2}));
    EXPECT_TRUE(shows("b_toc.png")) << "as a drag a little lower, it leaves the bars";

    drag({280, overPages}, {640, overPages + 200});
    settle();
    EXPECT_TRUE(restsOn({1}));
    tap(Point{430, overPages});
    settle();
    EXPECT_FALSE(shows("b_toc.png")) << "a tap there only closes the bars";
}

TEST_F(Controls, TheFlipEffectIsStored) {
    openBook({});
    tap("b_switchpage02.png");
    // The icon follows the mode, 02 while pages slide and 01 while they curl, so two taps lead
    // back to sliding, stored as "off".
    tap("b_switchpage01.png");
    EXPECT_EQ(shell().gProfile.getSystemParameter("flipeffect"), "off");
}

TEST_F(Controls, TheSliderPreviewsItsPageAndJumpsWhenTheFingerLeavesTheBar) {
    device.connection.isMobile = true;
    openBook({.pages = 30, .stored = 10});
    tap("No");
    const auto at = [](int page) { return Point{45 + (page - 1) * 29.0, 1180}; };

    down(at(7));
    EXPECT_NEAR(find("B1thumb/7.png").width(), 212.0 * 120 / 140, 0.01);
    move(at(25));
    EXPECT_EQ(pageNumber(), "25");
    EXPECT_TRUE(shows("B1thumb/7.png")) << "a fast finger outruns the preview";
    // A slow step of 2 units lets the preview catch up. Page 25 is past the 10 stored, so thumbImg
    // appears and not a thumbnail.
    move(at(25) + Point{2, 0});
    EXPECT_TRUE(shows("thumbImg") && !shows("B1thumb/7.png"));

    move(at(9));
    // No up() is sent: leaving the bar, 300 units higher, is what makes the jump.
    move(at(9) - Point{0, 300});
    settle();
    EXPECT_FALSE(shows("thumbImg"));
    EXPECT_TRUE(restsOn({9}));
}

TEST_F(Controls, TheBookmarkIconStandsForEitherPageOfTheView) {
    openBook({.at = 5});
    tap(kUnmarked);
    rotate(kLandscape);
    settle();

    // The icon is marked because of page 5, but a tap acts on the view's first page: it adds 4,
    // and the next tap takes 4 away while 5 keeps the icon marked.
    tap(kMarked);
    EXPECT_THAT(bookmarks(), ElementsAre(4, 5));
    tap(kMarked);
    EXPECT_THAT(bookmarks(), ElementsAre(5));
    EXPECT_TRUE(shows(kMarked));
    forward();
    EXPECT_TRUE(shows(kUnmarked));
}

TEST_F(Controls, TheBookmarkGridJumpsAndDeletesButNotAfterAScroll) {
    borrow({.at = 2});
    shell().gProfile.updatebookmark("B1", ",2,3,4,6,8");
    enterReader();
    settle();
    openTab("Bookmark");
    EXPECT_NEAR(find("tile8").xMin, find("tile2").xMin, 0.01);
    EXPECT_NEAR(find("tile8").yMin, find("tile2").yMax + 80, 0.01);

    const Point mark = find("delete3").center();
    drag(mark, mark + Point{0, 50});
    settle();
    tap(Point{800, 1000});
    pressBack();
    // The back button has raised the closing question, so this tap must not reach the mark beneath
    // it.
    tap("delete3");
    tap("No");
    EXPECT_THAT(bookmarks(), ElementsAre(2, 3, 4, 6, 8));

    tap(find("delete2").center() + Point{-10, 10});
    EXPECT_THAT(bookmarks(), ElementsAre(3, 4, 6, 8));
    EXPECT_TRUE(shows(kUnmarked) && !shows("tile2") && shows("tile3")) << "the tile beneath was not tapped too";

    tap("tile6");
    settle();
    EXPECT_FALSE(shows("Bookmark"));
    EXPECT_TRUE(restsOn({6}));
}

TEST_F(Controls, ThePanelShowsTheBookAndJumpsToChaptersWithinIt) {
    borrow({.chapters = {{3, "Three"}, {999, "Beyond"}}});
    store().loan.gBookInfo = {"A Title", "An Author", "A Publisher", "10"};
    enterReader();
    settle();

    openTab("More...");
    EXPECT_TRUE(shows("An Author") && shows("Page 10"));
    EXPECT_THAT(device.openedURLs, ElementsAre(EndsWith("/quenlo/obj/B1")));
    // With the panel open, neither the swipe nor the tap may reach the page: it stays at 1 and the
    // bars stay up.
    forward();
    tap(Point{400, 900});
    settle();
    EXPECT_TRUE(restsOn({1}) && store().reading.optionf);

    tap("Table of Content");
    drag(find("Three").center(), {400, 600});
    settle();
    tap(Point{400, 900});
    // The chapter names page 999 in a book of 10, and the jump is held at the last page.
    tap("Beyond");
    settle();
    EXPECT_TRUE(restsOn({10}));

    tap("b_toc.png");
    EXPECT_TRUE(shows("More...") && !shows("Three"));
}

TEST_F(Controls, AQuestionDisablesAllButHelp) {
    openBook({.at = 5});
    tap("b_backbookshelf.png");
    pressBack();
    EXPECT_EQ(std::ranges::count(texts(), "Would you like to close the book ?"), 1);
    for (const char* button : {"b_toc.png", kUnmarked, "b_switchpage02.png", "b_reload.png", "b_help.png"}) tap(button);
    forward();
    tap("No");

    EXPECT_TRUE(restsOn({5}) && shows(kUnmarked) && shows("b_switchpage02.png") && !shows("Book Info"));
    EXPECT_THAT(network.requests, IsEmpty());
    EXPECT_THAT(device.openedURLs, ElementsAre(EndsWith("/guides/quenlo/en/html/zelreader.html")));
}

}  // namespace
}  // namespace zel::test
