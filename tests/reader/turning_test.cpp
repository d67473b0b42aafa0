/*
 * Checks page turning by swipe, drag, slider and curling leaf. EveryMode runs its tests in both
 * orientations with both effects and takes the expected views from viewsOf() and viewAtFive(), so
 * that one body serves single pages and spreads. The plain Reading tests fix the mode and mostly
 * compare exact positions. Many checks fall between down() and up(), because they concern the page
 * while the finger still holds it.
 */
#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

/// Both orientations with both effects.
class EveryMode : public Reading, public testing::WithParamInterface<std::tuple<Orientation, bool>> {
protected:
    void open(int pages, int at = 1) {
        openBook({.pages = pages, .at = at, .orientation = std::get<0>(GetParam()), .curl = curl()});
    }
    bool curl() const { return std::get<1>(GetParam()); }

    // In landscape an even page opens a new view and the odd page after it joins: 8 pages give 1,
    // 2-3, 4-5, 6-7 and 8 alone. In portrait each page is a view.
    std::vector<Pages> viewsOf(int pages) const {
        std::vector<Pages> views{{1}};
        for (int n = 2; n <= pages; ++n) {
            if (!screen().landscape() || n % 2 == 0) views.emplace_back();
            views.back().push_back(n);
        }
        return views;
    }
    Pages viewAtFive() const { return screen().landscape() ? Pages{4, 5} : Pages{5}; }
};

INSTANTIATE_TEST_SUITE_P(Turning, EveryMode, testing::Combine(testing::Values(kPortrait, kLandscape), testing::Bool()),
                         [](const auto& mode) {
                             return std::string(isLandscape(std::get<0>(mode.param)) ? "Landscape" : "Portrait") +
                                    (std::get<1>(mode.param) ? "Curl" : "Slide");
                         });

TEST_P(EveryMode, SwipesGoFromCoverToEndAndBackAndNoFarther) {
    device.deviceFacts = kPhone;
    for (const int pages : {1, 2, 3, 8, 9}) {
        SCOPED_TRACE(pages);
        open(pages);
        auto views = viewsOf(pages);
        for (const Pages& view : views) {
            ASSERT_TRUE(restsOn(view));
            EXPECT_EQ(pageNumber(), std::to_string(view.back()));
            // After the last view this swipe must change nothing; the reversed list begins with
            // that same view and so checks it.
            forward();
        }
        std::reverse(views.begin(), views.end());
        for (const Pages& view : views) {
            ASSERT_TRUE(restsOn(view));
            backward();
        }
        EXPECT_TRUE(restsOn({1}));
    }
    EXPECT_THAT(network.requests, IsEmpty());
}

TEST_P(EveryMode, TheCurlGivesWayToTheSlideAtBothEnds) {
    open(9);
    const auto views = viewsOf(9);
    for (std::size_t from = 0; from + 1 < views.size(); ++from) {
        down({600, 500});
        glide({600, 500}, {400, 500});
        // Nine pages in landscape make five views, so of the four turns those from index 1 and 2
        // may curl, while the first and the last slide.
        EXPECT_EQ(curling(), curl() && from > 0 && from + 2 < views.size()) << from;
        up({400, 500});
        settle();
    }
}

TEST_P(EveryMode, TheSliderJumpsAnywhereEvenDuringAnotherJump) {
    open(20);
    for (const int page : {9, 14, 4, 20, 12, 1}) {
        slideTo(17);
        frames(2);
        slideTo(page);
        settle();
        const bool lone = !screen().landscape() || page == 1 || page == 20;
        // page | 1 is the odd page of the pair: 9 stays 9 and gives 8 and 9, 14 becomes 15 and
        // gives 14 and 15. Page 20 ends the book without a partner.
        EXPECT_TRUE(restsOn(lone ? Pages{page} : Pages{(page | 1) - 1, page | 1})) << page;
    }
}

TEST_P(EveryMode, ADragThatTurnsNothingSettlesBack) {
    open(10, 5);
    const Point start{500, 500};
    for (const double way : {-200, 200}) {
        const Point away = start + Point{way, 0};

        down(start);
        glide(start, away);
        EXPECT_FALSE(restsOn(viewAtFive()));
        move(start);
        up(start);
        settle();
        EXPECT_TRUE(restsOn(viewAtFive())) << "released where it began";

        down(start);
        glide(start, away);
        down({300, 700}, 2);
        up({300, 700}, 2);
        up(away);
        settle();
        EXPECT_TRUE(restsOn(viewAtFive())) << "a second finger came and went";

        down(start);
        glide(start, away);
        pressBack();
        up(away);
        tap("No");
        settle();
        EXPECT_TRUE(restsOn(viewAtFive())) << "lifted under a question";
    }
    forward();
    EXPECT_EQ(store().reading.p1, 6) << "no finger is left counted";
}

TEST_P(EveryMode, ATurnIsNotDisturbedByFingersOrTheToggle) {
    open(10, 5);
    drag({600, 500}, {500, 500});
    down({600, 500});
    down({700, 500}, 2);
    up({700, 500}, 2);
    // The toggle is tapped while the turn is under way. That turn still arrives, and the next drag
    // uses the other effect, which is why curling() must then differ from curl().
    tap(curl() ? "b_switchpage01.png" : "b_switchpage02.png");
    settle();
    EXPECT_TRUE(restsOn(screen().landscape() ? Pages{6, 7} : Pages{6}));

    down({600, 500});
    glide({600, 500}, {400, 500});
    EXPECT_NE(curling(), curl());
}

TEST_F(Reading, PagesFitTheScreenBelowTheStatusBar) {
    device.deviceFacts = kTablet;
    borrow({.pages = 6, .at = 3, .orientation = kLandscape});
    write("B1/2.png", sim::plainSheet(800, 400));
    write("B1/3.png", "no image");
    enterReader();

    // The screen is 1536 x 960 units, from x = -128, and the status bar 28.8 high.
    EXPECT_NEAR(find("book2").xMin, -128, 0.01) << "a wide page takes half the width";
    EXPECT_NEAR(find("book2").xMax, 640, 0.01);
    EXPECT_NEAR(find("blank3").yMin, 28.8, 0.01) << "a tall one all the height";
    // The unreadable page is laid out in the proportion 640 to 960, so a height of 960 - 28.8 =
    // 931.2 gives a width of 620.8.
    EXPECT_NEAR(find("blank3").width(), 931.2 * 640 / 960, 0.01);
}

TEST_F(Reading, TheSlideFollowsTheFingerPastTheThresholdAndThenHalvesItsWay) {
    openBook({.at = 5});
    down({600, 500});
    move({580, 900});
    EXPECT_EQ(find("book5").xMin, 0);
    move({400, 900});
    // Past the threshold the whole way counts, the first 20 units included: 960 - 200 = 760. After
    // release the rest halves with each frame: 760, 380, 190.
    EXPECT_EQ(find("book6").xMin, 760);
    up({400, 900});
    frames(2);
    EXPECT_EQ(find("book6").xMin, 190);
}

TEST_F(Reading, ADragEndsWellOverTheBottomBar) {
    openBook({.at = 5});
    drag({700, 1000}, {100, 1200});
    settle();
    EXPECT_TRUE(restsOn({6}));
}

TEST_F(Reading, TheLastMovementDecidesTheWay) {
    struct Case {
        Orientation orientation;
        bool curl;
        Pages rests;
    };
    // The finger ends 95 left of its start, but its last step went 5 right, and that step decides.
    // Three cases settle back, while the sliding spread goes on to the view before.
    for (const Case& c : {Case{kPortrait, false, {5}}, Case{kPortrait, true, {5}}, Case{kLandscape, true, {4, 5}},
                          Case{kLandscape, false, {2, 3}}}) {
        openBook({.at = 5, .orientation = c.orientation, .curl = c.curl});
        down({700, 500});
        glide({700, 500}, {600, 500});
        move({605, 500});
        up({605, 500});
        settle();
        EXPECT_TRUE(restsOn(c.rests));
    }

    openBook({.pages = 9, .at = 9, .orientation = kLandscape});
    down({500, 500});
    glide({500, 500}, {700, 500});
    move({690, 500});
    up({690, 500});
    settle();
    EXPECT_TRUE(restsOn({8, 9})) << "there is nothing beyond the last spread";
}

TEST_F(Reading, ASingleLeafsEdgeStaysJustRightOfTheFinger) {
    openBook({.at = 5, .curl = true});
    down({900, 500});
    move({460, 500});
    const Quad leaf = shape("book5")->quad;
    // The edge is held 20 right of the finger, at 480. That is half the width of 960, hence
    // acos(0.5) below, which lifts the lower corner by about 100.
    EXPECT_NEAR(leaf.topRight.x, 480, 0.01);
    EXPECT_NEAR(leaf.bottomRight.y, 1280 - 960 * std::sin(0.1 * std::acos(0.5)), 0.01);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(5, 6));

    move({-30, 500});
    EXPECT_TRUE(restsOn({6})) << "it arrives under the finger";
    move({500, 500});
    EXPECT_TRUE(restsOn({6})) << "and the finger is spent";
}

TEST_F(Reading, ASpreadsLeafFoldsByLimitedStepsThroughTheSpine) {
    openBook({.at = 5, .orientation = kLandscape, .curl = true});
    // 300 counted units carry the leaf's edge over one page of 640 to the spine, and 600 complete
    // the fold.
    constexpr double kRate = 640.0 / 300;
    down({1200, 500});
    move({1000, 500});
    // The finger jumps 200, but the move counts for 40: 1280 - 40 * 640 / 300 is about 1194.7.
    EXPECT_NEAR(shape("book5")->quad.topRight.x, 1280 - 40 * kRate, 0.01);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(4, 5, 7));

    glide({1000, 500}, {820, 500}, 9);
    // Nine more moves of 40 make 400, which is 300 to the spine and 100 beyond it, where the leaf
    // shows its back, page 6.
    EXPECT_NEAR(shape("book6")->quad.topLeft.x, 640 - 100 * kRate, 0.01);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(4, 6, 7));

    // Five more moves make 600, so the new spread rests although the finger is still down.
    glide({820, 500}, {720, 500}, 5);
    EXPECT_TRUE(restsOn({6, 7}));
}

}  // namespace
}  // namespace zel::test
