/*
 * Checks which files the online reader requests, in what order, and what the patron sees
 * meanwhile. The view to be shown is fetched first, behind a spinner that holds turns back; a
 * prefetch then brings the remaining pages and thumbnails into the temporary folder, from where a
 * later opening reads them. The tests steer this through network.intercept, which can fail or
 * delay each exchange. In landscape an even page stands beside the following odd one, so a view
 * may need two downloads.
 */
#include <filesystem>

#include "tests/online_reader/fixture.h"

namespace zel::test {
namespace {

using testing::SizeIs;

class Downloads : public OnlineReader {
protected:
    std::vector<std::string> pageRequests() const { return network.requestsWith("content.png"); }

    /// Opens the book with these pages left out by the prefetch. From then on every answer takes a second.
    void openWithout(const std::vector<int>& missing, const Opening& opening) {
        network.intercept = [&](Exchange& exchange) {
            // Or-ed together, so that a match is not undone by the next page in the list.
            for (const int n : missing) exchange.fails |= exchange.path == pagePath(n);
        };
        open(opening);
        // Also replaces the lambda above, which refers to this call's arguments and must not
        // outlive it.
        network.intercept = [](Exchange& exchange) { exchange.delay = 1s; };
        network.requests.clear();
    }
};

TEST_F(Downloads, TheViewComesFirstBehindTheSpinnerAndThenEveryOtherPageOnce) {
    enter({.pages = 7, .at = 4, .orientation = kLandscape});
    frames(1);
    EXPECT_TRUE(shows("spinner"));
    EXPECT_THAT(pagesOnScreen(), IsEmpty());
    EXPECT_THAT(network.requests, ElementsAre(pagePath(4), pagePath(5)));

    settle();
    EXPECT_FALSE(shows("spinner"));
    // The view 4 and 5 leads; the rest follows in ascending order without repeating either.
    EXPECT_THAT(pageRequests(),
                ElementsAre(pagePath(4), pagePath(5), pagePath(1), pagePath(2), pagePath(3), pagePath(6), pagePath(7)));
    EXPECT_THAT(network.requestsWith("thumbnail.png"), SizeIs(7));
    EXPECT_TRUE(std::filesystem::exists(temporary() / "B1/7.png"));
    EXPECT_TRUE(std::filesystem::exists(temporary() / "B1thumb/7.png"));

    network.requests.clear();
    open({.pages = 7});
    // Everything is read from the files of the first visit.
    EXPECT_THAT(network.requests, IsEmpty());
}

TEST_F(Downloads, APageThatFailsAtEntryIsAWhiteSheetUntilThePrefetchBringsIt) {
    // True only while the list holds a single request, so just the first one, for page 6, fails.
    network.intercept = [this](Exchange& exchange) { exchange.fails = network.requests.size() == 1; };
    enter({.at = 6, .orientation = kLandscape});
    ASSERT_TRUE(advanceUntil([this] { return shows("book7"); }));
    EXPECT_TRUE(shows("blank6"));
    settle();
    EXPECT_TRUE(shows("book6"));
    EXPECT_THAT(device.alerts, IsEmpty());
}

TEST_F(Downloads, ATurnOntoAMissingPageFetchesItAndHoldsOtherTurnsBack) {
    openWithout({2, 3}, {.orientation = kLandscape});
    swipe(-200);
    ASSERT_TRUE(advanceUntil([this] { return shows("spinner"); }));
    // Both this swipe and the tap on the left would turn forward. If either got through, the view
    // would not stay at 2 and 3.
    swipe(-200);
    tap(leftZone());
    advance(500ms);
    EXPECT_THAT(pagesOnScreen(), ElementsAre(2, 3));

    // Two downloads of a second each are over after 2.5 s in all.
    advance(2s);
    EXPECT_THAT(network.requests, ElementsAre(pagePath(2), pagePath(3)));
    EXPECT_TRUE(shows("book2") && shows("book3"));
    EXPECT_FALSE(shows("spinner"));
}

TEST_F(Downloads, AFingerThatLiftsDuringADownloadIsNotCountedAfterwards) {
    openWithout({7}, {.at = 4, .orientation = kLandscape, .effect = FlipType::Curl});
    down({1200, 480});
    glide({1200, 480}, {800, 480}, 20);  // far enough to finish the turn under the finger
    ASSERT_TRUE(shows("spinner"));
    up({800, 480});
    settle();

    // If the lifted finger still counted, this one would arrive as a second finger and not turn
    // from 6 and 7 to 8 and 9.
    swipe(-100);
    settle();
    EXPECT_THAT(pagesOnScreen(), ElementsAre(8, 9));
    EXPECT_FALSE(reading().scalef);
}

TEST_F(Downloads, ATurnEndedUnderTheFingerFetchesEveryMissingPageOfTheView) {
    struct Case {
        std::vector<int> missing;
        std::vector<std::string> fetched;
    };
    // With 6 missing, 7 is fetched again although it is there; with only 7 missing, 6 is left
    // alone.
    for (const auto& [missing, fetched] : std::vector<Case>{
             {{6}, {pagePath(6), pagePath(7)}}, {{7}, {pagePath(7)}}, {{6, 7}, {pagePath(6), pagePath(7)}}}) {
        // Pages fetched in the previous round would otherwise be found on disk and nothing would
        // be missing.
        std::filesystem::remove_all(temporary() / book.bookcode);
        openWithout(missing, {.at = 4, .orientation = kLandscape, .effect = FlipType::Curl});
        down({1200, 480});
        glide({1200, 480}, {800, 480}, 20);  // far enough to finish the turn under the finger
        up({800, 480});
        advance(3s);
        EXPECT_EQ(network.requests, fetched) << testing::PrintToString(missing);
        EXPECT_TRUE(shows("book6") && shows("book7")) << testing::PrintToString(missing);
    }
}

TEST_F(Downloads, AZoomedSlideLooksForBothPagesAndMovesTheFrame) {
    openWithout({7}, {.at = 4, .orientation = kLandscape});
    pinch(screen().center(), 200, 300);
    drag({1200, 480}, {100, 480});
    advance(2s);
    EXPECT_THAT(network.requests, ElementsAre(pagePath(7)));
    // The pinch from 200 to 300 enlarges by 1.5, from half the 1280 wide screen to 960, and the
    // slide keeps that.
    EXPECT_NEAR(page(7).width(), 1.5 * 640, 0.01);
    openBars();
    EXPECT_THAT(framed(), ElementsAre(6, 7));
}

TEST_F(Downloads, AFailedThumbnailIsAskedForOnceASecondUntilItComesOrTheReaderIsLeft) {
    device.connection.isConnected = false;
    enter({.pages = 3});
    advance(3500ms);
    // Tries at about 0, 1, 2 and 3 s go through the three pages and start again at page 1.
    EXPECT_THAT(network.requestsWith("thumbnail"),
                ElementsAre("/content/B1/1/thumbnail.png", testing::_, testing::_, "/content/B1/1/thumbnail.png"));
    closeBook();
    network.requests.clear();
    advance(3s);
    EXPECT_THAT(network.requests, IsEmpty());

    outside->open(book);
    settle();
    device.connection.isConnected = true;
    // The bars wait for the thumbnails. 1200 ms leaves room for one retry, at most a second away,
    // and what follows it.
    EXPECT_TRUE(advanceUntil([this] { return barsShown(); }, 1200ms));
}

TEST_F(Downloads, ALeavingReaderCancelsItsDownloads) {
    network.intercept = [](Exchange& exchange) { exchange.delay = 500ms; };
    // At half a second each, sixty pages keep the prefetch busy for about 30 s, so it is still
    // running at each count.
    open({.pages = 60});
    for (const Orientation orientation : {kLandscape, kPortrait}) {
        rotateAndSettle(orientation);
        // Downloads left over from before the turn would raise this above two.
        EXPECT_EQ(network.inFlight(), 2U) << "one page and one thumbnail";
    }
    closeBook();
    EXPECT_EQ(network.inFlight(), 0U);
}

TEST_F(Downloads, ABookCodeIsEncodedInRequests) {
    book.bookcode = "a b?#%";
    open();
    EXPECT_EQ(network.requests.front(), "/content/a%20b%3F%23%25/1/150/content.png");
    EXPECT_TRUE(shows("book1"));
}

TEST_F(Downloads, ABookCodeThatIsNoPlainNameNeverBecomesAPath) {
    std::vector<Path> touched;
    for (const char* bookcode : {"../documents", "a/b", "..", ""}) {
        book.bookcode = bookcode;
        // Used as a probe: it returns false, so nothing fails, but notes each path that begins
        // with the temporary folder. Comparing the unresolved text also catches one that leads out
        // again through "..".
        files.fails = [&](const std::string&, const Path& path) {
            if (path.native().starts_with(temporary().native()) && path != temporary()) touched.push_back(path);
            return false;
        };
        open();
        EXPECT_TRUE(shows("blank1"));
        closeBook();
        EXPECT_THAT(touched, IsEmpty()) << bookcode;
        EXPECT_THAT(network.requests, IsEmpty()) << bookcode;
    }
    // The probe refers to touched, which ends with this test body.
    files.fails = nullptr;
}

}  // namespace
}  // namespace zel::test
