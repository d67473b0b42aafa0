/*
 * Checks the row of thumbnails at the foot of the online reader, together with the bars that carry
 * it. The tests compare positions in screen units, where the portrait screen is 960 wide and the
 * strip keeps a margin of 20 at each end. Touches go down on the strip itself, and the tests then
 * look both at where the thumbnails lie and at which page is shown, since moving the strip must
 * not turn the book.
 */
#include "tests/online_reader/fixture.h"

namespace zel::test {
namespace {

constexpr double kStripY = 1200;
constexpr double kThumbnailWidth = 82.5;

class Strip : public OnlineReader {
protected:
    void openWithBars(const Opening& opening) { open(opening), openBars(); }
    void dragStrip(double from, double to, int steps) { drag({from, kStripY}, {to, kStripY}, steps); }
};

TEST_F(Strip, TheBarsShowThemselvesOnceWhenTheLastThumbnailHasCome) {
    // Enters without waiting for everything to settle, since the bars come and go by themselves in
    // the meantime.
    enter();
    ASSERT_TRUE(advanceUntil([this] { return barsShown(); }));
    EXPECT_EQ(network.requestsWith("thumbnail").size(), 12U);
    advance(1400ms);
    // After 1.4 s the top bar is still fully in place; by 1.9 s the bars and their scene are gone.
    EXPECT_EQ(find(kBackButton).yMin, 0);
    EXPECT_TRUE(platform().scenes.exists("searchresult"));
    advance(500ms);
    EXPECT_FALSE(barsShown());
    EXPECT_FALSE(platform().scenes.exists("searchresult"));

    // Turning the device must not bring the bars up a second time.
    rotate(kLandscape);
    EXPECT_FALSE(advanceUntil([this] { return barsShown(); }, 2s));
}

TEST_F(Strip, ATouchOnItKeepsTheBarsOpenAndOneOnTheTopBarClosesThem) {
    enter();
    advance(800ms);
    // At x = 5 the touch is in the margin left of the first thumbnail, which starts at 20, so it
    // holds the bars without picking a page.
    tap(Point{5, kStripY});
    advance(3s);
    EXPECT_TRUE(barsShown());
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
    tapAndSettle({480, 40});
    EXPECT_FALSE(barsShown());
}

TEST_F(Strip, ThumbnailsTakeTheirPlaceholdersPlacesInSpreads) {
    // Only page 4's thumbnail fails, so its placeholder stays and can be measured: 110 / 1.5 is
    // about 73.3 wide, against 82.5 for a thumbnail.
    network.intercept = [](Exchange& exchange) { exchange.fails = exchange.has("/4/thumbnail"); };
    openWithBars({.at = 4});
    EXPECT_NEAR(thumbnail(4).width(), 110 / 1.5, 0.01);

    network.intercept = nullptr;
    settle();
    // Page 1 stands alone and the others pair up without a gap, with 20 between groups: 20 + 82.5
    // + 20 = 122.5 for page 2, 122.5 + 82.5 = 205 for page 3, and 205 + 82.5 + 20 = 307.5 for page
    // 4.
    for (const auto& [n, left] : {std::pair{1, 20.0}, {2, 122.5}, {3, 205.0}, {4, 307.5}, {5, 390.0}}) {
        EXPECT_NEAR(thumbnail(n).xMin, left, 0.01);
        EXPECT_NEAR(thumbnail(n).width(), kThumbnailWidth, 0.01);
        EXPECT_NEAR(find(std::to_string(n)).center().x, thumbnail(n).center().x, 0.01);
    }
    EXPECT_THAT(framed(), ElementsAre(4));
}

TEST_F(Strip, ATapOnAThumbnailJumpsAndTheFrameGoesAlong) {
    openWithBars({.pages = 10, .orientation = kLandscape});
    for (const auto& [n, view] : {std::pair{7, std::vector{6, 7}}, {10, {10}}, {2, {2, 3}}, {1, {1}}}) {
        tapAndSettle(thumbnail(n).center());
        EXPECT_EQ(pagesOnScreen(), view);
        EXPECT_EQ(framed(), view);
    }
    // Ten units left of thumbnail 4, in the gap after the spread of 2 and 3. The tap belongs to no
    // page, so page 1 stays.
    tapAndSettle(thumbnail(4).center() - Point{kThumbnailWidth / 2 + 10, 0});
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1)) << "between two spreads";
}

TEST_F(Strip, FollowsTheReadingPositionOnlyWhenThatLeavesTheScreen) {
    constexpr double kEaseRemainder = 6;
    openWithBars({.pages = 60, .at = 30});
    EXPECT_NEAR(thumbnail(30).xMax, 940, kEaseRemainder);
    tapAndSettle(leftZone());
    EXPECT_NEAR(thumbnail(31).xMax, 940, kEaseRemainder);

    // Page 31 was brought in at the right end, so page 30 beside it is already visible and going
    // back to it must not move the strip at all.
    const Rect before = thumbnail(31);
    tapAndSettle(rightZone());
    EXPECT_EQ(thumbnail(31), before);

    dragStrip(900, 100, 200);
    advance(2s);
    ASSERT_FALSE(shows("thumb29"));
    tapAndSettle(rightZone());
    // Page 29 had left on the left-hand side, so it comes back to that margin, at 20, and not to
    // the right one at 940.
    EXPECT_NEAR(thumbnail(29).xMin, 20, kEaseRemainder);
    EXPECT_THAT(framed(), ElementsAre(29));
}

TEST_F(Strip, AFlingGlidesOnUntilItIsCaughtAndNeverJumps) {
    openWithBars({.pages = 60});
    dragStrip(800, 700, 6);  // 10 units in 10 ms
    // Thumbnail 9 rests at 760. The drag takes 100 and the glide a further 19.2, giving 640.8; a
    // strip that jumped on release would miss this narrow tolerance.
    EXPECT_NEAR(thumbnail(9).xMin, 760 - 100 - 2 * 10 * 0.96, 0.3);

    frames(3);
    down({500, kStripY});
    const Rect caught = thumbnail(9);
    // The finger is down but still, so the strip must not move during this wait. The later 20
    // units are measured from where it was caught.
    settle();
    move({480, kStripY});
    EXPECT_NEAR(thumbnail(9).xMin, caught.xMin - 20, 0.01);
    up({480, kStripY});
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
}

TEST_F(Strip, AReleaseOfNoDurationDoesNotFling) {
    openWithBars({.pages = 60});
    down({800, kStripY});
    // No frame runs between these three events, so no time passes over which a speed could be
    // reckoned. The strip keeps just the 100 units of the drag.
    move({700, kStripY});
    up({700, kStripY});
    settle();
    EXPECT_NEAR(thumbnail(9).xMin, 760 - 100, 0.01);
}

TEST_F(Strip, SpringsBackAtBothEndsEvenIfTheFingerLiftsOffTheBar) {
    openWithBars({.pages = 14});
    dragStrip(900, 100, 5);
    settle();
    EXPECT_NEAR(find("14").xMax, 940, 0.01);

    down({100, kStripY});
    glide({100, kStripY}, {900, kStripY});
    // The finger leaves the strip while still pressed. The release at y = 800 must still let the
    // strip spring back, and must not turn the page lying there.
    glide({900, kStripY}, {900, 800});
    up({900, 800});
    settle();
    EXPECT_NEAR(thumbnail(1).xMin, 20, 0.01);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
}

}  // namespace
}  // namespace zel::test
