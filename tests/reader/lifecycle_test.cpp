/*
 * Follows a book through borrowing, closing, rotation, suspension, quitting and opening by URL,
 * and checks which page the reader shows afterwards and which one lastpage.txt holds. While the
 * app runs, the position must survive the rebuild through the transit scene; across a restart it
 * comes back from the file, which the reader offers as a question. Several tests therefore act at
 * a chosen moment, before or during the transit, and call settle() before they look at the page.
 */
#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

TEST_F(Reading, ABookIsBorrowedReadClosedAndTakenUpAgain) {
    service.lend({.code = "1001", .book = {.pages = 14}});
    device.connection.isMobile = true;
    launch(kLandscape);
    type("1001");
    tap("yes_btn");
    ASSERT_TRUE(advanceUntil([&] { return read("B1/precent.txt") == "100"; })) << "a fresh loan goes on unasked";
    settle();
    EXPECT_TRUE(device.awake);
    EXPECT_EQ(read("B1/newold.txt"), "0");
    EXPECT_THAT(network.requestsWith("/14/150/content.png"), testing::SizeIs(1));

    forward();
    forward();
    // Two turns lead from the cover over 2 and 3 to 4 and 5, and the number saved is the first
    // page of that view.
    closeBook();
    EXPECT_EQ(scene(), "scene_bookshelf_h");
    EXPECT_TRUE(shows("naviBar") && !device.awake);
    EXPECT_EQ(read("B1/lastpage.txt"), "4");

    tap("B1thumb/1.png");
    tap("Button_Read");
    settle();
    tap("Yes");
    settle();
    EXPECT_TRUE(restsOn({4, 5}));
    EXPECT_THAT(device.alerts, IsEmpty());
}

TEST_F(Reading, TheLastPageIsOfferedOnceAndHeldWithinTheBook) {
    borrow({});
    // The number is too large for a 32-bit int and far beyond the 10 pages, so the jump must end
    // at page 10.
    write("B1/lastpage.txt", "99999999999");
    enterReader();
    settle();
    tap("Yes");
    settle();
    EXPECT_TRUE(restsOn({10}));

    suspendAndResume();
    settle();
    EXPECT_TRUE(restsOn({10}) && !shows(kLastPageQuestion));
}

TEST_F(Reading, ARebuildShowsThePageThatWasBeingRead) {
    openBook({.at = 5});
    // A rebuild that left its touch listeners behind would raise this count by the end of the
    // test.
    const std::size_t listeners = platform().touches.screenWide.listenerCount();
    pinch({400, 600}, 100, 300);
    pressBack();
    rotate(kLandscape);
    EXPECT_EQ(scene(), kTransitScene);
    settle();
    EXPECT_TRUE(restsOn({4, 5}) && !shows("Yes") && shows("knob"));

    forward();
    rotate(Orientation::FaceUp);
    suspendAndResume();
    settle();
    EXPECT_TRUE(restsOn({6, 7})) << "lying flat keeps the layout";

    suspendAndResume();
    advance(200ms);
    rotate(kPortrait);
    settle();
    EXPECT_TRUE(restsOn({6})) << "turned in transit";

    // Page 7 shares its landscape view with 6, so a rebuild that kept just the view's first page
    // would come back to 6.
    forward();
    rotate(kLandscape);
    rotate(kPortrait);
    settle();
    EXPECT_TRUE(restsOn({7})) << "turned there and back";
    EXPECT_EQ(platform().touches.screenWide.listenerCount(), listeners);
}

TEST_F(Reading, QuittingKeepsThePlaceUnlessTheBookWasOnlyJustOpened) {
    // In landscape page 7 stands beside 6, so 6 is saved, while at the cover the earlier 9 stays.
    // Closing through the question is different: it writes the cover's 1.
    for (const auto& [at, saved] : {std::pair{7, "6"}, {1, "9"}}) {
        borrow({.at = at, .orientation = kLandscape});
        write("B1/lastpage.txt", "9");
        enterReader();
        platform().reportSystemEvent({SystemEvent::Type::Exit});
        EXPECT_EQ(read("B1/lastpage.txt"), saved);
    }
    closeBook();
    EXPECT_EQ(read("B1/lastpage.txt"), "1");
}

TEST_F(Reading, ThePlaceIsKeptWhenTheAppGoesToTheBackgroundForASystemThatEndsItThere) {
    openBook({});
    for (int turns = 0; turns < 4; ++turns) forward();
    ASSERT_TRUE(restsOn({5}));
    platform().reportSystemEvent({SystemEvent::Type::Suspend});
    settle();
    EXPECT_EQ(read("B1/lastpage.txt"), "5");
    EXPECT_TRUE(scene() == kReaderScene && restsOn({5}) && !shows("Yes")) << "nothing else changes";

    load();  // the system ends the app in the background
    start();
    // This names page 1 again, as the setup says, so page 5 can come back only through
    // lastpage.txt.
    enterReader();
    settle();
    ASSERT_TRUE(shows(kLastPageQuestion));
    tap("Yes");
    settle();
    EXPECT_TRUE(restsOn({5}));

    // At the cover, as on leaving the book without a word, the page saved before is worth more.
    borrow({});
    write("B1/lastpage.txt", "9");
    enterReader();
    settle();
    tap("No");
    platform().reportSystemEvent({SystemEvent::Type::Suspend});
    EXPECT_EQ(read("B1/lastpage.txt"), "9");
}

TEST_F(Reading, OpeningWithAURLClosesTheBookAlsoInTransit) {
    for (const bool inTransit : {false, true}) {
        // Different pages in the two rounds keep a record left by the first from passing for that
        // of the second.
        openBook({.at = inTransit ? 7 : 5});
        store().download.gFirstEnterBook = true;
        if (inTransit) suspendAndResume(), advance(400ms);
        openWithURL("zelreader://anything");
        settle();

        EXPECT_EQ(scene(), kBookshelfScene);
        EXPECT_TRUE(shows("naviBar"));
        EXPECT_EQ(read("B1/lastpage.txt"), inTransit ? "7" : "5");
        const DownloadState& download = store().download;
        EXPECT_FALSE(download.gTransf || download.gFirstEnterBook || download.gEnterBookf);
    }

    openBook({.orientation = kLandscape});
    openWithURL("zelreader://anything");
    EXPECT_TRUE(scene() == kReaderScene && !shows("naviBar"));
}

}  // namespace
}  // namespace zel::test
