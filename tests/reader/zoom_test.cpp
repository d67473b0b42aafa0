/*
 * Drives the reader with simulated fingers and checks the zoom rate in store().reading.nowrate
 * against where the page shapes land on screen. The tests open a book, zoom with zoomIn(), then
 * pinch, pan, double tap or jump. Positions at rest are read after settle(), which lets running
 * animations end; a reading taken before it catches the motion halfway.
 */
#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

class Zooming : public Reading {
protected:
    // Spreading the fingers from 200 to 400 units doubles the rate, so from fit this ends at 2.
    void zoomIn() { pinch(screen().center() + Point{0, 40}, 200, 400); }
    double nowrate() { return store().reading.nowrate; }

    /// Slowly enough to fling nothing.
    void pan(Point way) {
        const Point from = screen().center();
        down(from);
        glide(from, from + way);
        // The finger rests before it lifts, so no speed is left to carry the page on.
        advance(20s);
        up(from + way);
    }
};

TEST_F(Zooming, APinchKeepsItsCentreAndStaysWithinTheLimits) {
    openBook({.at = 5});
    pinch({240, 320}, 100, 200);
    EXPECT_NEAR(nowrate(), 2, 1e-9);
    // The point under the pinch stays put while distances from it double: 240 - 2 * 240 = -240
    // across and 320 - 2 * 320 = -320 down.
    EXPECT_NEAR(find("book5").xMin, -240, 0.01);
    EXPECT_NEAR(find("book5").yMin, -320, 0.01);
    // The flip button is dimmed while the page is zoomed, and a tap on it leaves the flip type
    // alone.
    EXPECT_EQ(shape("b_switchpage02.png")->alpha, 0.5);
    tap("b_switchpage02.png");
    EXPECT_EQ(store().reading.oldflipType, FlipType::Slide);

    // Uncapped this would give 2 * 900 / 100 = 18, so the upper limit of 3.5 holds.
    pinch({480, 640}, 100, 900);
    EXPECT_EQ(nowrate(), 3.5);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(5));
    // Fingers at no distance from each other give the ratio 0 / 0, which must not reach the rate.
    pinch({480, 640}, 0, 0);
    settle();
    EXPECT_EQ(nowrate(), 3.5);
    EXPECT_TRUE(store().reading.optionf) << "no finger of a pinch is a tap";
}

TEST_F(Zooming, ClosingTheFingersReturnsToFitAndLeavesEverythingWorking) {
    for (const Orientation orientation : {kPortrait, kLandscape}) {
        openBook({.orientation = orientation, .curl = true});
        zoomIn();
        // 2 * 50 / 600 is about 0.17, well below fit, so the page has to come back to 1.
        pinch(screen().center(), 600, 50);
        settle();
        EXPECT_TRUE(restsOn({1}));
        EXPECT_TRUE(store().reading.optionf);
        EXPECT_EQ(shape("b_switchpage01.png")->alpha, 1);

        slideTo(5);
        settle();
        EXPECT_EQ(store().reading.flipType, FlipType::Curl) << "a pinch on the cover keeps the patron's curl";
        zoomIn();
        EXPECT_NEAR(nowrate(), 2, 1e-9);
    }
}

TEST_F(Zooming, ADoubleTapEasesBackToFitAndNeverZoomsIn) {
    openBook({.at = 5, .orientation = kLandscape, .curl = true});
    zoomIn();
    doubleTap({500, 500});
    // Read before settle(): the rate has gone from 2 to 1.7 on its way to 1.
    EXPECT_NEAR(find("book5").width(), 640 * 1.7, 0.01);
    settle();
    EXPECT_TRUE(restsOn({4, 5}));
    EXPECT_EQ(store().reading.flipType, FlipType::Curl);

    doubleTap({500, 500});
    settle();
    EXPECT_TRUE(restsOn({4, 5}));
    EXPECT_TRUE(store().reading.optionf);

    zoomIn();
    doubleTap({500, 500});
    slideTo(8);
    settle();
    EXPECT_TRUE(restsOn({8, 9})) << "a jump during the animation";
}

TEST_F(Zooming, APannedPageDriftsOnOrSpringsBack) {
    openBook({.at = 5});
    zoomIn();
    const double left = find("book5").xMin;
    drag({500, 500}, {500, 900});
    down({500, 500}), move({530, 500}), up({530, 500});
    advance(100ms);
    EXPECT_NEAR(find("book5").xMin, left + 30, 0.01) << "only the sideways drag moves it, and it had no time to fling";

    drag({500, 500}, {380, 500}, 12);  // 120 units in 200 ms
    EXPECT_NEAR(find("book5").xMin, left + 30 - 120 - 12, 0.2);

    settle();
    // Aims to leave the page's corner at (200, 100) inside the screen, a gap that must close
    // again.
    pan({-find("book5").xMin + 200, -find("book5").yMin + 100});
    settle();
    EXPECT_NEAR(find("book5").xMin, 0, 0.01);
    EXPECT_NEAR(find("book5").yMin, 0, 0.01);
}

TEST_F(Zooming, APanPressesNoButtonAndSpringsBackWhenAQuestionCutsItOff) {
    openBook({.at = 5});
    zoomIn();
    // A press would have set a bookmark and changed this picture.
    drag({800, 400}, find("i_bookmark01.png").center());
    settle();
    EXPECT_TRUE(shows("i_bookmark01.png"));

    down({100, 500});
    move({900, 500});
    // The question appears while the finger is still down, so the page must return to its edge
    // although the drag never ended normally.
    pressBack();
    up({900, 500});
    settle();
    EXPECT_NEAR(find("book5").xMin, 0, 0.01);
}

TEST_F(Zooming, APageDraggedFarEnoughSlidesToItsNeighbourStillZoomed) {
    openBook({.pages = 4, .at = 3, .orientation = kLandscape});
    zoomIn();
    // The zoomed page reaches from -640 to 1920. The first 640 units bring its right edge to 1280,
    // and the other 400 stay below a third of the screen, about 427; the 450 of the next pan
    // exceed it.
    pan({-640 - 400, 0});
    settle();
    EXPECT_NEAR(find("book3").xMax, 1280, 0.01) << "less than a third in, it springs back";

    pan({-450, 0});
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(4));
    EXPECT_EQ(pageNumber(), "4");
    // Going forward, the new page shows its left edge first; going back to page 1 below, its right
    // edge.
    EXPECT_NEAR(find("book4").xMin, 0, 0.01);
    EXPECT_NEAR(find("book4").height(), 2 * 960, 0.01);

    slideTo(1);
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
    EXPECT_NEAR(find("book1").xMax, 1280, 0.01);
    EXPECT_NEAR(nowrate(), 2, 1e-9);
}

TEST_F(Zooming, TheShortestBooksHoldTheirEnds) {
    for (const Orientation orientation : {kPortrait, kLandscape}) {
        for (const int pages : {1, 2, 3}) {
            openBook({.pages = pages, .orientation = orientation});
            zoomIn();
            for (const double way : {-3000, 3000}) {
                // Three pans reach the end of even the longest book here, and those left over push
                // against it.
                for (int turns = 0; turns < 3; ++turns) pan({way, 0}), settle();
                EXPECT_TRUE(way < 0 ? store().reading.pleft >= pages : store().reading.p1 == 1) << pages;
                EXPECT_THAT(pagesOnScreen(), testing::AnyOf(ElementsAre(store().reading.p1), ElementsAre(pages)));
            }
        }
    }
}

}  // namespace
}  // namespace zel::test
