/*
 * Drives the online reader through taps and drags and reads the outcome off the screen: which
 * panels, bars and pages are drawn. The contents panel is reached through the bars, so a test
 * opens the book, then the bars, then the panel. The rest concerns what happens when controls
 * overlap: what a panel or the close question keeps from the pages beneath it, and what acts again
 * once it is gone.
 */
#include "tests/online_reader/fixture.h"

namespace zel::test {
namespace {

class Panels : public OnlineReader {
protected:
    // Of these chapter pages only 4 lies in the default book, which ends at page 12. The other two
    // fall off either end, so they show how a page number is held in range.
    Panels() { book.chapters = {{-2, "Before"}, {4, "Within"}, {99, "Beyond"}}; }

    void openPanel(const Opening& opening = {}) {
        open(opening);
        openBars();
        tap(kContentsButton);
    }
};

TEST_F(Panels, ABookWithoutChaptersHasNoContentsButton) {
    book.chapters.clear();
    open();
    openBars();
    EXPECT_FALSE(shows(kContentsButton));
    EXPECT_NEAR(find(kSlideButton).xMax, 960, 0.01);
}

TEST_F(Panels, AChapterIsOpenedAtItsPageHeldWithinTheBook) {
    openPanel();
    // The book opens on page 1, so "Before", which is held to 1, comes last: picked first, it
    // would show page 1 whether or not the pick had worked.
    for (const auto& [title, n] : {std::pair{"Within", 4}, {"Beyond", 12}, {"Before", 1}}) {
        tapAndSettle(find(title).center());
        EXPECT_THAT(pagesOnScreen(), ElementsAre(n));
        EXPECT_FALSE(shows(title));
        ASSERT_TRUE(barsShown());
        // A pick closes the panel but leaves the bars, so the button alone brings the rows back
        // for the next chapter.
        tap(kContentsButton);
    }
}

TEST_F(Panels, AScrollForgetsThePickedChapter) {
    openPanel();
    const Point row = find("Within").center();
    drag(row, row - Point{0, 60});
    settle();
    // The drag began on the "Within" row. If that row were still remembered as picked, this tap
    // could open page 4 instead of leaving page 1.
    tapAndSettle({200, 1000});  // below the last row
    EXPECT_TRUE(shows("Within"));
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
}

TEST_F(Panels, TheContentsHoldThePagesStillUntilTheyAreClosed) {
    const std::vector<std::function<void()>> ways{[this] { tap(kContentsButton); },
                                                  [this] {
                                                      tap(Point{600, 40});
                                                  },
                                                  [this] {
                                                      tap(Point{600, 600});
                                                  }};
    for (const auto& close : ways) {
        openPanel({.at = 6});
        // Taken while the panel is open, as the row cannot be found later. The point lies in the
        // left zone, so after closing the same tap reads on from 6 to 7.
        const Point row{leftZone().x, find("Within").center().y};
        drag({900, 600}, {600, 600});
        tapAndSettle(rightZone());
        tapAndSettle(thumbnail(2).center());
        doubleTap({600, 600});
        settle();
        EXPECT_THAT(pagesOnScreen(), ElementsAre(6));
        EXPECT_FALSE(reading().scalef);

        close();
        settle();
        EXPECT_FALSE(shows("Within"));
        tapAndSettle(row);
        EXPECT_THAT(pagesOnScreen(), ElementsAre(7));
    }
}

TEST_F(Panels, NothingBeneathTheCloseQuestionActsUntilItIsCancelled) {
    openPanel({.at = 6});
    tap(kBackButton);
    ASSERT_TRUE(shows(kCloseQuestion));
    // The whole display list is compared after each tap, so even a pressed button or a shifted
    // strip counts as a change.
    const DisplayList before = shapes();
    for (const Point at : {find("Within").center(), find(kContentsButton).center(), find(kSlideButton).center(),
                           thumbnail(2).center(), rightZone(), Point{600, 40}, Point{600, 300}}) {
        tapAndSettle(at);
        ASSERT_TRUE(shapes() == before) << at.x << ", " << at.y;
    }

    tap("Cancel");
    EXPECT_FALSE(shows(kCloseQuestion));
    // The panel stayed open beneath the question, so its row can be found and picked straight
    // after the cancel.
    tapAndSettle(find("Within").center());
    EXPECT_THAT(pagesOnScreen(), ElementsAre(4));
}

TEST_F(Panels, TheBarsClosingByThemselvesLeavesTheQuestionInForce) {
    enter();
    // Long enough for the bars to have come by themselves and too short for them to have gone; the
    // 2 s that follow outlast them.
    advance(800ms);
    tap(kBackButton);
    advance(2s);
    ASSERT_FALSE(barsShown());
    drag({900, 300}, {500, 300});
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
}

TEST_F(Panels, TheToggleSwitchesTheEffectAndStoresIt) {
    open({.at = 6});
    openBars();
    // The first tap turns the curl on and puts the other button in place of the slide button, so
    // the second round finds it by that picture's name.
    for (const auto& [button, curls] : {std::pair{kSlideButton, true}, {"b_switchpage01.png", false}}) {
        tap(button);
        EXPECT_EQ(shell().gProfile.getSystemParameter("flipeffect"), curls ? "on" : "off");
        swipe(-100);
        // Checked before settling, because the curl's shadow is drawn only while a leaf is
        // turning.
        EXPECT_EQ(shows("mask"), curls);
        settle();
    }
}

}  // namespace
}  // namespace zel::test
