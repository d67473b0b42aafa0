/*
 * Exercises page turning by taps, drags and jumps, with both effects and in both orientations. A
 * tap or drag starts a turn that runs over several frames; tests that need the outcome settle
 * first, while those about speed or interruption look at the frames in between. The left zone
 * reads on and the right zone goes back. In landscape page 1 stands alone and the pages after it
 * are shown in pairs, so an even last page is alone as well.
 */
#include "tests/online_reader/fixture.h"

namespace zel::test {
namespace {

using Turning = OnlineReader;

TEST_F(Turning, SideTapsReadABookToItsEndAndBack) {
    const std::vector<std::vector<int>> single{{1}, {2}, {3}, {4}, {5}, {6}};
    const std::vector<std::vector<int>> spreads{{1}, {2, 3}, {4, 5}, {6}};
    for (const FlipType effect : {FlipType::Slide, FlipType::Curl}) {
        for (const Orientation orientation : {kPortrait, kLandscape}) {
            open({.pages = 6, .at = 1, .orientation = orientation, .effect = effect});
            // A copy, because it is reversed below for the way back and the lists serve the later
            // rounds too.
            auto views = orientation == kPortrait ? single : spreads;
            for (const Point zone : {leftZone(), rightZone()}) {
                for (const auto& view : views) {
                    EXPECT_EQ(pagesOnScreen(), view);
                    // On the last view this tap has nowhere to go, and the check after the loop
                    // expects the same view again. Six pages in landscape give 1, 2-3, 4-5, 6 and
                    // then 6 once more.
                    tapAndSettle(zone);
                }
                EXPECT_EQ(pagesOnScreen(), views.back());
                std::ranges::reverse(views);
            }
        }
    }
}

TEST_F(Turning, ASideZoneIsAnEighthOfTheScreenButAtLeast150Wide) {
    // An eighth of 960 is 120, so the least width of 150 holds in portrait; an eighth of 1280 is
    // 160, which holds in landscape. The taps land one unit to either side of each border.
    for (const auto& [orientation, width] : {std::pair{kPortrait, 150.0}, {kLandscape, 160.0}}) {
        open({.at = 1, .orientation = orientation});
        tapAndSettle({width + 1, 400});
        EXPECT_TRUE(barsShown());
        tapAndSettle({width - 1, 400});
        // Only the first page is compared, since landscape shows page 3 beside page 2.
        EXPECT_EQ(pagesOnScreen().front(), 2);
        tapAndSettle({screen().right() - width - 1, 400});
        EXPECT_FALSE(barsShown());
        tapAndSettle({screen().right() - width + 1, 400});
        EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
    }
}

TEST_F(Turning, TwoTapsAreADoubleTapWithin300MillisecondsAndAMovedTouchIsNone) {
    open();
    const auto tapTwice = [this](Millis apart) {
        tap(leftZone());
        advance(apart - 33ms);  // a tap takes two frames
        tapAndSettle(leftZone());
    };
    // At 350 ms these are two single taps, each turning a page: from 1 to 3. At 270 ms below, the
    // same taps turn nothing and zoom page 3 in.
    tapTwice(350ms);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(3));

    drag(leftZone(), leftZone() + Point{0, 12});
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(3));

    tapTwice(270ms);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(3));
    EXPECT_NEAR(page(3).width(), maxrate * 960, 0.01);
}

TEST_F(Turning, EachKindOfTurnHasItsOwnSpeed) {
    struct Case {
        const char* name;
        FlipType effect;
        std::function<void()> begin;
        int leaf;
        // A slide closes 0.4 of its remaining way each frame. After the first frame 0.6 of 960 is
        // left, so the second moves 960 * 0.6 * 0.4 = 230.4.
        double step;  ///< of the leaf's right edge, in the second frame
    };
    const auto tapAndWait = [this](Point zone) {
        tap(zone);
        // Waits for a second page to appear, the first sign that the turn is under way, so that
        // the next frame measured is its second.
        advanceUntil([this] { return pagesOnScreen().size() > 1; }, 1s);
    };
    // Going forward, page 5 itself folds away to the left; going back, page 4 unfolds to the right
    // over it. The quicker speed of 220 belongs to the tap back and the release forward, 140 to
    // the other two.
    const std::vector<Case> cases{
        {"tap forward", FlipType::Curl, [&] { tapAndWait(leftZone()); }, 5, -140},
        {"tap back", FlipType::Curl, [&] { tapAndWait(rightZone()); }, 4, 220},
        {"release forward", FlipType::Curl,
         [&] {
             drag({900, 600}, {800, 600});
         },
         5, -220},
        {"release back", FlipType::Curl,
         [&] {
             drag({100, 600}, {200, 600});
         },
         4, 140},
        {"slide", FlipType::Slide, [&] { tapAndWait(leftZone()); }, 5, -960 * 0.6 * 0.4},
    };
    for (const auto& [name, effect, begin, leaf, step] : cases) {
        open({.at = 5, .effect = effect});
        begin();
        const double before = page(leaf).xMax;
        frames(1);
        EXPECT_NEAR(page(leaf).xMax - before, step, 0.01) << name;
    }
}

TEST_F(Turning, ADragReleasedNearItsStartSettlesBackOnThePageThatWasShown) {
    for (const FlipType effect : {FlipType::Slide, FlipType::Curl}) {
        for (const double way : {-200, 200}) {
            open({.at = 5, .effect = effect});
            const Point start = screen().center();
            down(start);
            glide(start, start + Point{way, 0});
            // Makes sure that the drag really began a turn; otherwise the return to page 5 would
            // prove nothing.
            ASSERT_EQ(pagesOnScreen().size(), 2U);
            // The finger comes back to 10 units from its start, a twentieth of the way, before it
            // lifts.
            move(start + Point{way / 20, 0});
            up(start + Point{way / 20, 0});
            settle();
            EXPECT_THAT(pagesOnScreen(), ElementsAre(5));
            EXPECT_NEAR(page(5).xMin, 0, 0.01);
            closeBook();
            // The neighbour that was half shown must not be stored as the reading position either.
            EXPECT_EQ(savedPage(), "5");
        }
    }
}

TEST_F(Turning, AJumpOrDoubleTapDuringATurnLeavesOneView) {
    book.chapters = {{2, "Early"}, {9, "Late"}};
    open({.at = 5, .effect = FlipType::Curl});
    openBars();
    tap(kContentsButton);
    tap("Late");
    tap(kContentsButton);
    // The turn to page 9 must still be running here, for the next jump and the double tap are
    // meant to interrupt it.
    ASSERT_EQ(pagesOnScreen().size(), 2U);
    tap("Early");
    doubleTap(screen().center());
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(2));
    // The double tap fell into a turn, so it must leave no zoom behind.
    EXPECT_NEAR(page(2).width(), 960, 0.01);
    EXPECT_THAT(framed(), ElementsAre(2));
}

TEST_F(Turning, BooksOfOneToThreePagesTakeEveryGesture) {
    for (const int pages : {1, 2, 3}) {
        for (const Orientation orientation : {kPortrait, kLandscape}) {
            SCOPED_TRACE(testing::Message() << pages << " pages, landscape " << (orientation == kLandscape));
            open({.pages = pages, .at = 1, .orientation = orientation, .effect = FlipType::Curl});
            const auto thereAndBack = [&](const std::function<void(Point from, Point to)>& gesture) {
                // Three gestures are more than even three single pages need, so at least one
                // pushes against the end of the book. The same holds on the way back.
                for (int i = 0; i < 3; ++i) gesture(rightZone(), leftZone()), settle();
                // In landscape the last page of three shares its view with page 2, so it is looked
                // for among the pages shown.
                EXPECT_THAT(pagesOnScreen(), testing::Contains(pages));
                for (int i = 0; i < 3; ++i) gesture(leftZone(), rightZone()), settle();
                EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
            };
            const auto dragAcross = [this](Point from, Point to) { drag(from, to); };
            thereAndBack([this](Point, Point to) { tap(to); });
            thereAndBack(dragAcross);
            pinch(screen().center(), 200, 240);
            thereAndBack(dragAcross);

            // The pinch left the book at 1.2 times its fit size, so the first double tap zooms out
            // and only the second zooms in.
            for (const double rate : {1.0, maxrate}) {
                doubleTap(screen().center());
                settle();
                EXPECT_NEAR(page(1).height(), rate * screen().height(), 0.01);
            }
            // The two fingers end on the same spot. A distance of zero must still bring the page
            // back to its fit size.
            pinch(screen().center(), 400, 0);
            settle();
            EXPECT_NEAR(page(1).height(), screen().height(), 0.01);
        }
    }
}

}  // namespace
}  // namespace zel::test
