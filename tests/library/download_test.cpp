/*
 * Follows a loan from its accepted code through conversion, metadata, registration and images to
 * the reader, and checks the requests, the files on disk and the shared store. Tests start a
 * download with borrow, then let the clock run until a text, a file or a scene appears. Failing,
 * slow or useless answers are put in through the network's hook, and some tests leave the screen,
 * rotate it or enter a second code midway. The reader itself is a blank scene, so reaching it
 * means the download has handed over.
 */
#include "tests/library/fixture.h"

namespace zel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Download : public LibraryTest {
protected:
    // Returns with the code just confirmed and its answer still outstanding, so a test can look at
    // each later stage by moving the clock.
    void borrow(int pages, Lender lender = Lender::Licence) {
        lend(1, lender, pages);
        launch();
        enter(codeOf(1));
    }

    bool comesToShow(const std::string& what) {
        return advanceUntil([&] { return shows(what); });
    }
};

TEST_F(Download, ALicenceLoanGoesFromItsCodeToTheReader) {
    borrow(2);
    ASSERT_TRUE(comesToShow("initializing..."));
    EXPECT_TRUE(device.awake);
    ASSERT_TRUE(reachesReader());

    // The order is exact: registration comes before the first image, and thumbnails and pages take
    // turns.
    EXPECT_THAT(calls(), ElementsAre("verifynumkey", "convertstatusmobile", "metadata", "RequestVerifyKey",
                                     "RegisterDevice", "thumbnail 1", "page 1", "thumbnail 2", "page 2"));
    for (const char* image : {"B1/1.png", "B1/2.png", "B1thumb/1.png", "B1thumb/2.png"}) EXPECT_TRUE(exists(image));
    EXPECT_EQ(read("B1/six.txt"), codeOf(1));
    // The two progress files count differently. With both pages loaded, check.txt holds the last
    // page, 2, while checkThumb.txt holds the next thumbnail to get, 3.
    EXPECT_EQ(read("B1/check.txt"), "2");
    EXPECT_EQ(read("B1/checkThumb.txt"), "3");
    EXPECT_EQ(read("B1/precent.txt"), "100");
    EXPECT_EQ(read("B1/lastpage.txt"), "1");
    EXPECT_THAT(read("B1/id.txt").value(), testing::MatchesRegex("doc.+\npub.+"));
    // In milliseconds this is 19 March 2026, 12:00 UTC, fourteen days after the time at which the
    // test device's clock starts.
    EXPECT_EQ(record("B1")["expirytime"], "1773921600000");

    EXPECT_EQ(store().reading.choice_bookcode, "B1");
    EXPECT_EQ(store().reading.maxPage, 2);
    EXPECT_EQ(store().loan.gBookInfo.title, "A Title");
    EXPECT_EQ(store().loan.gNewOld, Family::Licence);
    EXPECT_TRUE(store().download.gFirstEnterBook);
}

TEST_F(Download, AReaderAppLoanTakesAFreshTokenForEachCall) {
    borrow(1, Lender::ReaderApp);
    ASSERT_TRUE(reachesReader());
    // The code goes to verifynumkey first and to verify after that. The tokens for the images are
    // requested before either image is.
    EXPECT_THAT(calls(), ElementsAre("verifynumkey", "verify", "request", "pagecount", "request", "metadata", "request",
                                     "request", "request", "thumbnail 1", "page 1"));
    EXPECT_TRUE(exists("B1/1.png") && exists("B1thumb/1.png"));
    EXPECT_EQ(store().loan.gNewOld, Family::ReaderApp);
}

TEST_F(Download, ALongBookGetsTenPagesAndARenewalNone) {
    borrow(30);
    ASSERT_TRUE(reachesReader());
    EXPECT_TRUE(exists("B1/10.png") && !exists("B1/11.png"));
    EXPECT_EQ(read("B1/check.txt"), "10");
    // Ten of thirty pages are 33 percent, rounded down.
    EXPECT_EQ(store().download.gNowPrecent, 33);

    write("B1/lastpage.txt", "7");
    // A second code for the same book. The renewal must take over the new code, set the last page
    // back from 7 to 1, load no images and leave one record rather than two.
    service.lend({.code = "77", .book = {.bookcode = "B1", .pages = 30}});
    launch();
    network.requests.clear();
    enter("77");
    ASSERT_TRUE(reachesReader());
    EXPECT_EQ(calls().back(), "RegisterDevice");
    EXPECT_EQ(read("B1/six.txt"), "77");
    EXPECT_EQ(read("B1/lastpage.txt"), "1");
    EXPECT_THAT(loans(), ElementsAre("B1"));
}

TEST_F(Download, ItPollsUntilTwentyPagesAreConvertedAlsoAcrossARotation) {
    // At one page a second, the twenty pages that are enough to go on are ready about 20 s in,
    // long before all 300.
    service.lend({.code = "77", .book = {.pages = 300}, .pagesConvertedPerSecond = 1});
    launch();
    enter("77");
    const auto polls = [&] { return network.requestsWith("convertstatus").size(); };

    ASSERT_TRUE(comesToShow("Book is transferring."));
    // The second poll is due about 5 s after the first: none at 4.9 s, one by 5.1 s. The next
    // takes more than 14 s longer, and the rotation in between must neither restart the wait nor
    // add a poll.
    advance(4900ms);
    EXPECT_TRUE(shows("Your book is being prepared."));
    EXPECT_EQ(polls(), 1);
    advance(200ms);
    EXPECT_EQ(polls(), 2);

    rotate(kLandscape);
    advance(14s);
    EXPECT_EQ(scene(), "scene_download_number_h");
    EXPECT_TRUE(shows("Your book is being prepared."));
    EXPECT_EQ(polls(), 2);
    EXPECT_TRUE(reachesReader(5s));
    advance(20s);
    EXPECT_EQ(polls(), 3);
}

TEST_F(Download, LeavingTheScreenEndsThePolling) {
    failRequests("convertstatus");
    borrow(3);
    ASSERT_TRUE(comesToShow("Book is transfering."));
    openWithURL("zel://x");
    // Longer than the gaps between polls, so one that outlived the screen would show up in the
    // calls.
    advance(20s);
    EXPECT_THAT(calls(), ElementsAre("verifynumkey", "convertstatusmobile"));
}

TEST_F(Download, AnswersThatComeAfterTheLastCheckStillCount) {
    for (const Millis delay : {3s, 9s}) {  // the second is slower than the polls
        network.intercept = [&](Exchange& exchange) {
            if (exchange.has("convertstatus") || exchange.has("metadata")) exchange.delay = delay;
        };
        network.requests.clear();
        borrow(3);
        // Stops at either outcome, so a download that has given up shows at once as the wrong
        // scene.
        EXPECT_TRUE(advanceUntil([&] { return scene() == kReaderScene || shows("Button_Close"); }));
        EXPECT_EQ(scene(), kReaderScene);
        // Several delayed status answers may report a finished conversion, but only the first may
        // go on to ask for metadata.
        EXPECT_EQ(network.requestsWith("metadata").size(), 1);
    }
}

TEST_F(Download, ASecondCodeDropsTheFirstLoansDownload) {
    lend(2, Lender::ReaderApp, 2);
    // Slow pages keep the first download midway, after page 2 of 10, when the second code is
    // entered.
    delayRequests("content.png", 400ms);
    borrow(10);
    ASSERT_TRUE(advanceUntil([&] { return exists("B1/2.png"); }));
    enter(codeOf(2));
    ASSERT_TRUE(reachesReader());
    advance(10s);

    EXPECT_EQ(store().reading.choice_bookcode, "B2");
    EXPECT_EQ(read("B2/six.txt"), codeOf(2));
    EXPECT_EQ(read("B2/check.txt"), "2");
    // Page 3 of the first book was still to come and must not be written. B2 has just two pages,
    // so a third one there would stem from the first loan's page count.
    EXPECT_FALSE(exists("B1/3.png") || exists("B1/check.txt") || exists("B2/3.png"));
}

TEST_F(Download, ARefusedSecondCodeLeavesTheDownloadAlone) {
    delayRequests("/page/", 400ms);
    borrow(5, Lender::ReaderApp);
    ASSERT_TRUE(comesToShow("initializing..."));
    // This code is refused while the images are loading. The loan's family must stay as it was
    // too, since the second service lent the book.
    enter("5");
    ASSERT_TRUE(reachesReader());
    EXPECT_EQ(read("B1/check.txt"), "5");
    EXPECT_TRUE(exists("B1/5.png"));
    EXPECT_EQ(store().loan.gNewOld, Family::ReaderApp);
}

TEST_F(Download, ItNeverTakesTheReaderAwayFromAnotherBook) {
    shelve(2);
    delayRequests("content.png", 2s);
    borrow(3);
    ASSERT_TRUE(comesToShow("initializing..."));
    openWithURL("zel://x");
    settle();
    EXPECT_FALSE(device.awake);
    choose("B2", {"Button_Read"});
    // Time enough for three pages at 2 s each, even one after another. The download finishes in
    // the background, but the open book stays B2.
    advance(10s);
    EXPECT_EQ(read("B1/check.txt"), "3");
    EXPECT_EQ(store().reading.choice_bookcode, "B2");
}

TEST_F(Download, ARefusedRegistrationUndoesTheLoanButKeepsAnEarlierRecord) {
    shelve(1, {{"expired", "true"}});
    lend(2);
    const Json before = profile();
    launch();
    answerRequests("RegisterDevice", "fail");
    // Book 1 has an ended loan on record, book 2 none. After the refusal the former must be back
    // unchanged and the latter gone, so both compare equal to the profile from before.
    for (const int book : {1, 2}) {
        enter(codeOf(book));
        advance(4s);
        EXPECT_EQ(scene(), kBookshelfScene);
        EXPECT_EQ(profile(), before);
        EXPECT_FALSE(device.awake);
    }
    EXPECT_THAT(device.alerts, ElementsAre(kCodeAlert, kCodeAlert));
}

TEST_F(Download, ARefusedRegistrationDeletesNoRecordThatItCouldNotRead) {
    shelve(1);
    launch();
    bool metadataSent = false;
    network.intercept = [&](Exchange& exchange) {
        metadataSent |= exchange.has("metadata");
        if (exchange.has("RegisterDevice")) exchange.answer("fail");
    };
    // The first read of the profile once the metadata is on its way, before the new loan is written.
    files.fails = [&](const std::string& operation, const Path& path) {
        // std::exchange clears the flag as it tests it, so a single read of the profile fails and
        // later ones work. The app then cannot tell whether the book had an earlier record, and
        // must not delete the one that is there.
        return operation == "read" && path.filename() == "bookprofile.txt" && std::exchange(metadataSent, false);
    };
    enter(codeOf(1));
    advance(4s);
    ASSERT_THAT(device.alerts, ElementsAre(kCodeAlert));
    EXPECT_THAT(loans(), ElementsAre("B1"));
    EXPECT_EQ(record("B1")["bookmark"], ",2");
    EXPECT_THAT(shelf(), ElementsAre("B1"));
    EXPECT_THAT(log, Contains(HasSubstr("keeps its record")));
}

TEST_F(Download, TheProgressFilesNameWhatFailed) {
    struct Case {
        const char* failing;
        // Expected check.txt for a book of four pages. A failed page 2 gives 2, but a failed page
        // 4 gives 3, because 4 stands for a complete book.
        const char* check;
        const char* checkThumb;
    };
    // A failed last page must not read as a complete book.
    for (const Case& c : {Case{"/2/150/", "2", "5"}, {"/4/150/", "3", "5"}, {"/1//", "4", "1"}, {".png", "1", "1"}}) {
        // A fresh host for each case, so no files or requests carry over from the one before.
        Patron patron;
        patron.lend(1, Lender::Licence, 4);
        patron.launch();
        patron.failRequests(c.failing);
        patron.enter(codeOf(1));
        ASSERT_TRUE(patron.reachesReader());
        EXPECT_EQ(patron.read("B1/check.txt"), c.check) << c.failing;
        EXPECT_EQ(patron.read("B1/checkThumb.txt"), c.checkThumb) << c.failing;
    }
}

TEST_F(Download, ThumbnailsStopWhenThePagesAreThrough) {
    delayRequests("thumbnail", 1s);
    borrow(5);
    ASSERT_TRUE(reachesReader());
    advance(5s);
    // All five pages arrive within the first thumbnail's second. That thumbnail is still saved,
    // but the count stays at 1 and the second one is not fetched.
    EXPECT_EQ(read("B1/checkThumb.txt"), "1");
    EXPECT_TRUE(exists("B1thumb/1.png") && !exists("B1thumb/2.png"));
}

TEST_F(Download, WithNothingLeftToWaitForItOffersTheWayBack) {
    lend(1);
    launch();
    // Each step fails in turn within the same launch, so every failed try must also leave the app
    // able to take the code again.
    for (const char* step : {"metadata", "RequestVerifyKey", "RegisterDevice"}) {
        failRequests(step);
        enter(codeOf(1));
        ASSERT_TRUE(comesToShow("Button_Close")) << step;
        tap("Button_Close");
        settle();
        EXPECT_EQ(scene(), kBookshelfScene);
        EXPECT_FALSE(device.awake);
    }
    EXPECT_THAT(device.alerts, IsEmpty());

    network.intercept = nullptr;
    enter(codeOf(1));
    EXPECT_TRUE(reachesReader());
}

TEST_F(Download, NoAnswerAtAnyStepCrashesItOrLosesARecord) {
    const std::pair<Lender, Names> families[] = {
        {Lender::Licence, {"convertstatus", "metadata", "RequestVerifyKey", "RegisterDevice", ".png"}},
        {Lender::ReaderApp, {"/request/", "pagecount", "metadata", "/page/"}}};
    Names bodies = hostileBodies();
    // Well-formed JSON with the expected keys but the wrong types, among them another book's code
    // inside an array, and a very long message.
    bodies.push_back(R"([{"cvtpage":{},"allpage":9,"bookcode":["B2"],"message":")" + bodies.back() + "\"}]");
    shelve(2);
    const Json other = record("B2");

    for (const auto& [lender, steps] : families) {
        lend(1, lender);
        for (const std::string& step : steps) {
            for (const std::string& body : bodies) {
                // Without the folders of the previous round, the book has to be downloaded anew
                // each time.
                Files().remove(documents() / "B1");
                Files().remove(documents() / "B1thumb");
                launch();
                answerRequests(step, body);
                enter(codeOf(1));
                advance(4s);
                ASSERT_EQ(record("B2"), other) << step;
                // Only an answer that is not needed leads on to the reader.
                EXPECT_EQ(scene() == kReaderScene, step == ".png" || step == "/page/") << step;
            }
        }
    }
}

TEST_F(Download, TheLogHoldsNoCodeKeyOrToken) {
    for (const Lender lender : {Lender::Licence, Lender::ReaderApp}) {
        for (const char* failing : {"verify", "status", "pagecount", "metadata", "Register", "thumbnail"}) {
            Files().remove(documents());
            failRequests(failing);
            borrow(3, lender);
            advance(4s);
        }
    }
    // Shows that failures were logged at all; with an empty log the checks below would pass
    // without proving anything.
    ASSERT_THAT(log, Contains(HasSubstr("Network error")));
    for (const std::string& secret : Names{codeOf(1), scrambled(codeOf(1)), "ticket", "token", "key", "http"}) {
        EXPECT_THAT(log, Not(Contains(HasSubstr(secret))));
    }
}

}  // namespace
}  // namespace zel::test
