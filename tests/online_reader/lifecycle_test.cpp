/*
 * Follows the online reader from opening to closing, through rotation, suspension and reopening. A
 * change between portrait and landscape rebuilds the reader by way of a transit scene, and the
 * page and zoom must be carried across it, while closing keeps only the page, in lastpage.txt.
 * Many expected numbers rest on the layout: portrait shows one page, landscape the cover alone and
 * then 2 and 3, 4 and 5 and so on. A tap on the left turns forward, one on the right back.
 */
#include <filesystem>

#include "shell/scene_names.h"
#include "tests/online_reader/fixture.h"

namespace zel::test {
namespace {

using Lifecycle = OnlineReader;

TEST_F(Lifecycle, HidesTheOutsideAppUntilTheBookIsClosed) {
    const auto outsideBars = [this] {
        return std::vector{shows("naviBar"), outside->optionBarShown(), outside->footerBarShown()};
    };
    open();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(1));
    EXPECT_EQ(savedPage(), "1");
    // The online book lives in the temporary folder and must leave no trace among the downloaded
    // ones.
    EXPECT_FALSE(std::filesystem::exists(documents() / book.bookcode));
    rotateAndSettle(kLandscape);
    EXPECT_THAT(outsideBars(), testing::Each(false));

    closeBook();
    EXPECT_EQ(scene(), "searchresult_h");
    EXPECT_THAT(outsideBars(), testing::Each(true));
    // The reader's scene is gone altogether and not just covered by another.
    EXPECT_FALSE(platform().scenes.exists(kOnlineReaderScene));
    rotateAndSettle(kPortrait);
    EXPECT_EQ(scene(), "searchresult");
    EXPECT_TRUE(shows(sim::StandInApp::kScreenText));
}

TEST_F(Lifecycle, OpensAtTheSavedPageOrElseAtTheCover) {
    struct Case {
        std::string saved;
        Orientation orientation;
        std::vector<int> pages;
    };
    // The book has 12 pages, so 12 stands alone in landscape and 13 is out of range. Zero,
    // negative, fractional and overflowing numbers fall back to the cover as well.
    for (const auto& [saved, orientation, pages] : std::vector<Case>{{"4", kPortrait, {4}},
                                                                     {"4", kLandscape, {4, 5}},
                                                                     {"12", kLandscape, {12}},
                                                                     {"13", kLandscape, {1}},
                                                                     {"0", kPortrait, {1}},
                                                                     {"-3", kPortrait, {1}},
                                                                     {"2.5", kPortrait, {1}},
                                                                     {"", kPortrait, {1}},
                                                                     {"99999999999999999999", kPortrait, {1}}}) {
        savePage(saved);
        // No page is given here, since that would overwrite the file just saved.
        open({.orientation = orientation});
        EXPECT_EQ(pagesOnScreen(), pages) << saved;
    }
}

TEST_F(Lifecycle, ClosingSavesThePageInTheLayoutsTerms) {
    struct Case {
        Opening opening;
        std::string saved;
    };
    // Landscape saves the higher page of the view: from 3 the view is 2 and 3, one turn leads to 4
    // and 5, and 5 is saved. From 10 the turn ends at 12, which has no partner.
    for (const auto& [opening, saved] : std::vector<Case>{{{.at = 3}, "4"},
                                                          {{.at = 3, .orientation = kLandscape}, "5"},
                                                          {{.at = 10, .orientation = kLandscape}, "12"}}) {
        open(opening);
        tapAndSettle(leftZone());
        closeBook();
        EXPECT_EQ(savedPage(), saved);
    }
}

TEST_F(Lifecycle, GoingToTheBackgroundSavesThePageForASystemThatEndsTheAppThere) {
    for (const auto& [orientation, saved, pages] :
         {std::tuple{kPortrait, "5", std::vector{5}}, {kLandscape, "7", std::vector{6, 7}}}) {
        open({.at = 3, .orientation = orientation});
        tapAndSettle(leftZone());
        tapAndSettle(leftZone());
        // Nothing closes the book here, so the page must already be written when this event has
        // been handled.
        platform().reportSystemEvent({SystemEvent::Type::Suspend});
        EXPECT_EQ(savedPage(), saved);
        EXPECT_EQ(scene(), kOnlineReaderScene);

        // Opened without a page, so the position can come only from the file: 7 leads back to the
        // view 6 and 7.
        open({.orientation = orientation});  // the system ended the app in the background
        EXPECT_EQ(pagesOnScreen(), pages);
    }
}

TEST_F(Lifecycle, RotationKeepsThePageEvenIfItCannotBeSaved) {
    open({.at = 10});
    rotateAndSettle(kLandscape);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(10, 11));
    EXPECT_EQ(savedPage(), "11");

    // From here the file stays at 11.
    files.fails = [](const std::string& operation, const Path&) { return operation == "write"; };
    tapAndSettle(rightZone());
    rotateAndSettle(kPortrait);
    // One turn back from 10 and 11 is 8 and 9, and portrait takes the lower page. A reader that
    // relied on the file would show 11.
    EXPECT_THAT(pagesOnScreen(), ElementsAre(8));
}

TEST_F(Lifecycle, OnlyAChangeOfShapeRebuilds) {
    open();
    // None of these swaps width and height, so the layout can stay as it is.
    for (const Orientation same : {Orientation::PortraitUpsideDown, Orientation::FaceUp, kPortrait}) {
        rotate(same);
        EXPECT_EQ(scene(), kOnlineReaderScene);
    }
}

TEST_F(Lifecycle, RotationDuringTheEntryDownloadOrInTransitEndsLaidOutForTheScreen) {
    network.intercept = [](Exchange& exchange) { exchange.delay = 300ms; };
    enter({.at = 7});
    // Far enough for the spinner to appear, but not for the 300 ms download to finish.
    frames(2);
    ASSERT_TRUE(shows("spinner"));
    rotateAndSettle(kLandscape);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(6, 7));

    rotate(kPortrait);
    frames(2);
    ASSERT_EQ(scene(), kOnlineTransitScene);
    // Turned back while the rebuild for portrait is under way; the result has to suit the final
    // position.
    rotateAndSettle(kLandscape);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(6, 7));
    // The right page ends at the screen's right edge, 1280, so the view is laid out for landscape.
    EXPECT_NEAR(page(7).xMax, 1280, 0.01);

    rotateAndSettle(kPortrait);
    // The view 6 and 7 is reduced to its lower page, although the book was entered at 7.
    EXPECT_THAT(pagesOnScreen(), ElementsAre(6));
}

TEST_F(Lifecycle, ADeviceLyingFlatAtEntryKeepsItsLayoutAndStillRebuilds) {
    open({.at = 4, .orientation = kLandscape});
    closeBook();
    rotate(Orientation::FaceUp);
    // Not open(), which would start the app afresh and give it an orientation; here the device
    // must still be lying flat.
    outside->open(book);
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(4, 5));
    rotateAndSettle(kPortrait);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(4));
}

TEST_F(Lifecycle, TheZoomSurvivesARebuildButNotTheClosingOfTheBook) {
    open({.at = 4});
    pinch(screen().center(), 200, 400);
    rotateAndSettle(kLandscape);
    // The pinch from 200 to 400 doubles the page, and half of the 1280 wide screen is 640, so one
    // page now fills the width.
    EXPECT_NEAR(page(4).width(), 2 * 640, 0.01);
    EXPECT_NEAR(distance({page(4).xMin, page(4).yMin}, {0, 0}), 0, 0.01);

    closeBook();
    outside->open(book);
    settle();
    EXPECT_NEAR(page(4).width(), 640, 0.01);
}

TEST_F(Lifecycle, ARebuildDropsTheDialogAndItsBlock) {
    open();
    openBars();
    tap(kBackButton);
    rotateAndSettle(kLandscape);
    EXPECT_FALSE(shows(kCloseQuestion));
    // An open dialog holds page turns back. If the rebuild dropped the dialog but kept that block,
    // this tap would do nothing.
    tapAndSettle(leftZone());
    EXPECT_THAT(pagesOnScreen(), ElementsAre(2, 3));
}

TEST_F(Lifecycle, TheBackKeyAsksAboutTheAppAndNotTheBook) {
    open();
    pressBack();
    EXPECT_TRUE(shows("Would you like to close the App ?"));
    EXPECT_FALSE(shows(kCloseQuestion));
}

}  // namespace
}  // namespace zel::test
