/*
 * Checks how double taps and pinches scale the page, and what the reader allows while it is
 * zoomed. Most tests note the page's rectangle at its fit size, make the gesture and compare the
 * rectangle after settling; a few look at single frames to see the zoom or the easing under way. A
 * pinch is given by its centre and the finger distances at start and end, whose ratio is the
 * change of scale.
 */
#include <filesystem>

#include "tests/online_reader/fixture.h"

namespace zel::test {
namespace {

class Zooming : public OnlineReader {
protected:
    /// Pages of the content's own size, so that the fit scale in portrait is 1.
    Zooming() {
        // One sheet is made up front and handed out for whichever page is asked for.
        book.pageImage = [sheet = sim::plainSheet(960, 1280)](int) { return sheet; };
    }
};

TEST_F(Zooming, ADoubleTapZoomsInAboutItsPointAndOutAgain) {
    struct Case {
        const char* name;
        Opening opening;
        Point tap;
        Point leftMiddle;  ///< of the page, zoomed in
    };
    // The portrait case can be followed by hand at a scale of 3.5: the left edge goes to 200 - 200
    // * 3.5 = -500, and the page's middle to 440 + (640 - 440) * 3.5 = 1140.
    const std::vector<Case> cases{
        {"portrait", {.pages = 5, .at = 3}, {200, 440}, {-500, 1140}},
        {"cover", {.pages = 5, .at = 1, .orientation = kLandscape}, {740, 380}, {-807.5, 723.5}},
        {"beside the cover", {.pages = 5, .at = 1, .orientation = kLandscape}, {1100, 380}, {280, 480}},
        {"spread", {.pages = 5, .at = 3, .orientation = kLandscape}, {940, 180}, {-28, 1148}},
    };
    for (const auto& [name, opening, at, leftMiddle] : cases) {
        SCOPED_TRACE(name);
        open(opening);
        // Each case has to name its page, since the optional is read without a check.
        const int n = *opening.at;
        const Rect fit = page(n);
        doubleTap(at);
        // Straight after the gesture the page is between its two sizes, so the zoom is seen to run
        // over frames and not to jump.
        EXPECT_GT(page(n).width(), fit.width());
        EXPECT_LT(page(n).width(), 2 * fit.width());
        settle();
        EXPECT_NEAR(page(n).width(), maxrate * fit.width(), 0.01);
        EXPECT_NEAR(page(n).xMin, leftMiddle.x, 0.01);
        EXPECT_NEAR(page(n).center().y, leftMiddle.y, 0.01);

        doubleTap(at);
        settle();
        // Compared exactly: zooming out has to end on the very rectangle it started from, with no
        // rounding left over.
        EXPECT_EQ(page(n), fit);
    }
}

TEST_F(Zooming, TheTappedSpotStaysPutOnAScreenWithMargins) {
    device.deviceFacts = kPhone;
    open({.pages = 5, .at = 3});
    const Point at{480, 1000};
    // The tapped spot as a share of the page's height, which names the same spot on the page at
    // either size.
    const double share = (at.y - page(3).yMin) / page(3).height();
    doubleTap(at);
    settle();
    EXPECT_NEAR(page(3).yMin + share * page(3).height(), at.y, 100);
}

TEST_F(Zooming, APortraitDoubleTapKeepsTheTappedSpotUnderTheFingerAtAnyFitScale) {
    struct Case {
        const char* name;
        DeviceFacts facts;
        Size sheet;
        Point at;
    };
    const std::vector<Case> cases{
        {"a page of a phone, at 0.75", kPhone, {1275, 1650}, {900, 1000}},
        {"a page smaller than the screen, at 3.2", kDesktop, {240, 400}, {800, 300}},
    };
    for (const auto& [name, facts, sheet, at] : cases) {
        SCOPED_TRACE(name);
        device.deviceFacts = facts;
        book.pageImage = [png = sim::plainSheet(static_cast<int>(sheet.width), static_cast<int>(sheet.height))](int) {
            return png;
        };
        // Pages kept from the case before have another size, so they are cleared away before the
        // same book is opened again.
        std::filesystem::remove_all(temporary() / book.bookcode);
        open({.pages = 5, .at = 3});
        const Rect fit = page(3);
        const Point share{(at.x - fit.xMin) / fit.width(), (at.y - fit.yMin) / fit.height()};
        doubleTap(at);
        settle();
        const Rect zoomed = page(3);
        EXPECT_NEAR(zoomed.width(), maxrate * fit.width(), 0.01);
        EXPECT_NEAR(zoomed.xMin + share.x * zoomed.width(), at.x, 0.01);
        // Up and down the zoom is reckoned from the screen's middle, which a status bar sets apart from the page's.
        if (screen().statusbarHeight == 0) {
            EXPECT_NEAR(zoomed.yMin + share.y * zoomed.height(), at.y, 0.01);
        }
    }
}

TEST_F(Zooming, WhileZoomedOnlyTheMiddleTapActsAndTheEffectIsLocked) {
    open({.pages = 5, .at = 3});
    doubleTap(screen().center());
    settle();
    const Rect zoomed = page(3);
    // Side taps turn no page here, yet the bars can still be opened below by a tap in the middle.
    tapAndSettle(leftZone());
    EXPECT_EQ(page(3), zoomed);

    openBars();
    // The button keeps its picture after the tap and is drawn at half strength: the effect cannot
    // be switched while zoomed.
    tap(kSlideButton);
    ASSERT_TRUE(shows(kSlideButton));
    EXPECT_EQ(shape(kSlideButton)->alpha, 0.5);
}

TEST_F(Zooming, APinchReleasedNearTheFitSizeEasesBack) {
    open({.pages = 5, .at = 3});
    pinch(screen().center(), 800, 832);
    const double left = page(3).xMin;
    frames(1);
    // The page at 1.04 times its size first moves: a seventh of the way to 0 in one frame, with
    // its width still unchanged.
    EXPECT_NEAR(page(3).xMin, left * 6 / 7, 0.01);
    EXPECT_NEAR(page(3).width(), 1.04 * 960, 0.01);
    settle();
    EXPECT_NEAR(page(3).width(), 960, 0.01);

    pinch(screen().center(), 400, 800);
    // Doubling and then 424 / 800 give 2 * 0.53 = 1.06. That is far enough from the fit size to
    // stay, where 1.04 eased back.
    pinch(screen().center(), 800, 424);
    settle();
    EXPECT_NEAR(page(3).width(), 1.06 * 960, 0.01);
}

TEST_F(Zooming, APinchAtTheCoverKeepsThePatronsCurl) {
    open({.pages = 5, .effect = FlipType::Curl});
    pinch(screen().center(), 200, 400);
    // Twice and then a quarter makes half the fit size, so the page has to grow back before the
    // tap goes on to page 2.
    pinch(screen().center(), 400, 100);
    settle();
    tapAndSettle(leftZone());
    down({800, 600});
    glide({800, 600}, {500, 600});
    EXPECT_TRUE(shows("mask"));
    EXPECT_FALSE(shape("book2")->quad.isRect());
}

TEST_F(Zooming, TheFirstPageIsLetGoWithSlackAtItsLeftWhereAnotherSpringsBack) {
    for (const auto& [n, left] : {std::pair{1, 100.0}, {3, 0.0}}) {
        open({.pages = 5, .at = n});
        pinch({30, 640}, 20, 40);
        down({300, 640});
        // The finger moves by just what puts the page's left edge at 100: from an edge at -30 it
        // would go 130 to the right.
        move({300 + 100 - page(n).xMin, 640});
        up({300 + 100 - page(n).xMin, 640});  // a release of no duration, which flings nothing
        settle();
        EXPECT_NEAR(page(n).xMin, left, 0.01);
    }
}

}  // namespace
}  // namespace zel::test
