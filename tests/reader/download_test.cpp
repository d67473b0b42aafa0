/*
 * Checks how the missing pages and thumbnails of a book arrive: by the background chains that work
 * through the book, by a page turn that lacks its page, and by the reload button. The setup leaves
 * part of the book off the disk, and network.intercept delays or fails chosen exchanges. The
 * verdict comes from the order of requests, the shapes on screen and the progress records
 * check.txt, checkThumb.txt and precent.txt. Simulated time is moved on in measured amounts, so
 * that a record can be read in the middle of a download.
 */
#include <array>

#include "shell/text.h"
#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

class Downloading : public Reading {
protected:
    /// With the background download declined, so that only on-demand loads are seen.
    void openDeclined(const BookSetup& setup) {
        device.connection.isMobile = true;
        openBook(setup);
        tap("No");
    }
    void fail(const std::string& part) {
        // The part is captured by value because the handler is called after this method has
        // returned.
        network.intercept = [part](Exchange& exchange) { exchange.fails |= exchange.has(part); };
    }
    void finish() {
        // A fatal assertion in a helper ends only the helper, so after a timeout the test still
        // goes on to its own checks.
        ASSERT_TRUE(advanceUntil([&] { return store().download.checkOver && store().download.checkThumbOver; }));
    }
};

TEST_F(Downloading, TheRestComesOnceEachAcrossARebuild) {
    openBook({.pages = 16, .stored = 10});
    // 12 of 16 pages make 75%: two pages beyond the 10 stored have come during the 500 ms of
    // openBook().
    EXPECT_TRUE(shows("loadingBtn") && shows("75%"));
    EXPECT_EQ(read("B1/check.txt"), "12");

    rotate(kLandscape);
    advance(450ms);
    EXPECT_EQ(read("B1/check.txt"), "12") << "nothing is passed over in transit";
    advance(500ms);
    EXPECT_TRUE(shows("loadingBtn"));

    finish();
    EXPECT_THAT(fetched("page"), ElementsAre(11, 12, 13, 14, 15, 16));
    EXPECT_EQ(fetched("thumbnail"), fetched("page"));
    EXPECT_EQ(read("B1/check.txt"), "16");
    EXPECT_EQ(read("B1/checkThumb.txt"), "16");
    EXPECT_FALSE(shows("loadingBtn") || shows("100%") || store().download.gLoading);
}

TEST_F(Downloading, ABookWithoutAUsableRecordStartsAtPageOneAndRecordsItsEnd) {
    for (const char* record : {"0", "junk", "-5"}) {
        borrow({.pages = 4});
        write("B1/check.txt", record);
        files.remove(documents() / "B1/checkThumb.txt");
        // Pages 2 to 4 stay on disk, so the chain that starts at page 1 requests that page alone
        // and passes over the others, yet records 4 at the end.
        files.remove(documents() / "B1/1.png");
        enterReader();
        EXPECT_TRUE(shows("blank1"));
        finish();

        EXPECT_THAT(fetched("page"), ElementsAre(1));
        EXPECT_TRUE(shows("book1"));
        EXPECT_EQ(read("B1/check.txt"), "4");
        EXPECT_EQ(read("B1/checkThumb.txt"), "4");
        EXPECT_EQ(read("B1/precent.txt"), "100");
    }
}

TEST_F(Downloading, GoingBackForAFileBelowTheRecordNeverLowersTheProgress) {
    using Progress = std::array<int, 4>;
    const std::array<const char*, 4> names{"the percentage shown", "check.txt", "checkThumb.txt", "precent.txt"};
    const auto number = [this](const char* file) { return toWholeNumber(read(file).value_or("")).value_or(-1); };

    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "with a failure on the way back" : "straight through");
        // Without this the second round would find the pages that the first one fetched.
        Files().remove(documents());
        device.connection.isMobile = false;
        device.alerts.clear();
        borrow({.pages = 20, .stored = 15});
        // The records claim 15 while page 3 is missing, so the download has to go back below its
        // own mark after it has reached 20.
        for (const char* file : {"B1/3.png", "B1thumb/3.png"}) files.remove(documents() / file);
        network.intercept = [failing = interrupted](Exchange& exchange) mutable {
            // std::exchange hands out the failure once: the first request for page 3 fails and the
            // next passes. In the straight round the flag is false from the start.
            if (exchange.has("/page/3/")) exchange.fails = std::exchange(failing, false);
        };
        enterReader();

        std::vector<Progress> seen;
        const auto look = [&] {
            int shown = seen.empty() ? -1 : seen.back()[0];  // while the percentage is hidden, the last one shown
            for (const std::string& text : texts()) {
                if (text.ends_with('%')) shown = toWholeNumber(text.substr(0, text.size() - 1)).value_or(-1);
            }
            seen.push_back({shown, number("B1/check.txt"), number("B1/checkThumb.txt"), number("B1/precent.txt")});
        };
        const auto watchUntil = [&](const std::function<bool()>& done) {
            return advanceUntil([&] {
                look();
                return done();
            });
        };
        if (interrupted) {
            ASSERT_TRUE(watchUntil([&] { return !device.alerts.empty(); }));
            settle();
            tap("b_reload.png");
        }
        ASSERT_TRUE(watchUntil([&] { return read("B1/3.png") && read("B1thumb/3.png"); }));
        advance(200ms);
        look();
        Pages pages{16, 17, 18, 19, 20, 3};
        if (interrupted) pages.push_back(3);
        EXPECT_EQ(fetched("page"), pages);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Finds the first sample that is greater than the one after it. For 75, 80, 15 the
            // iterator stops at 80, and lower[1] is the 15.
            const auto lower =
                std::ranges::adjacent_find(seen, std::greater{}, [i](const Progress& p) { return p[i]; });
            if (lower != seen.end()) ADD_FAILURE() << names[i] << " went from " << (*lower)[i] << " to " << lower[1][i];
        }
        EXPECT_EQ(seen.back(), (Progress{100, 20, 20, 100}));

        // Killed before the chains have come to their end, the book is found complete on mobile data.
        device.connection.isMobile = true;
        load();
        start();
        network.requests.clear();
        enterReader();
        settle();
        EXPECT_FALSE(shows("Btn_confirm"));
        EXPECT_THAT(network.requests, IsEmpty());
    }
}

TEST_F(Downloading, OnMobileDataItAsksAndReloadAsksAgain) {
    const std::string question = "You have downloaded 28% pages, do you like to continue the loading process?";
    device.connection.isMobile = true;
    // Pages 30 to 100 are missing, the one to be opened among them. Declining holds that page back
    // too, and "Yes" after the reload must fetch both the next page of the chain, 30, and the one
    // in view, 50.
    borrow({.pages = 100, .at = 50, .stored = 29});
    write("B1/lastpage.txt", "3");
    enterReader();
    settle();
    EXPECT_TRUE(shows(question));
    tap("No");
    EXPECT_TRUE(shows(kLastPageQuestion));
    tap("No");
    pressBack();
    EXPECT_TRUE(shows("The book download process not complete, would you like to close the book ?"));
    tap("No");
    EXPECT_THAT(network.requests, IsEmpty());

    tap("b_reload.png");
    tap("Yes");
    settle();
    EXPECT_THAT(fetched("page"), testing::IsSupersetOf({30, 50}));
    EXPECT_TRUE(shows("book50") && !shows(kLastPageQuestion));
}

TEST_F(Downloading, AFailureStopsTheChainAndReloadRestartsIt) {
    for (const char* failing : {"/page/12/", "/page/14/", "/request/"}) {
        borrow({.pages = 14, .stored = 10});
        // With the thumbnails recorded as complete, the pages' chain is the one left to fail, so
        // exactly one alert is expected.
        write("B1/checkThumb.txt", "14");
        // The setup writes pages 1 to 10; pages 11 to 14 may remain from an earlier round and
        // would leave nothing to fail.
        for (const char* page : {"B1/11.png", "B1/12.png", "B1/13.png", "B1/14.png"}) files.remove(documents() / page);
        device.alerts.clear();
        fail(failing);
        enterReader();
        advance(2s);
        EXPECT_THAT(device.alerts, ElementsAre(kNetworkAlert)) << failing;
        EXPECT_FALSE(shows("loadingBtn") || store().download.gLoading);

        network.intercept = nullptr;
        tap("b_reload.png");
        finish();
        EXPECT_TRUE(read("B1/12.png"));
    }
}

TEST_F(Downloading, ClosingEndsTheChainsButLetsAFileInFlightLand) {
    // Page files take a second and other exchanges 10 ms, so page 11 is still on its way when the
    // book is closed after 500 ms. The file is kept, but check.txt stays at 10 and page 12 is not
    // asked for.
    network.intercept = [](Exchange& exchange) { exchange.delay = exchange.has("/page/") ? 1s : 10ms; };
    openBook({.pages = 30, .stored = 10});
    closeBook();
    advance(5s);
    EXPECT_THAT(fetched("page"), ElementsAre(11));
    EXPECT_TRUE(read("B1/11.png"));
    EXPECT_EQ(read("B1/check.txt"), "10");
    EXPECT_FALSE(store().download.gLoading);
}

TEST_F(Downloading, ATurnFetchesWhatItLacksOnOneTokenForEachPage) {
    openDeclined({.pages = 20, .at = 9, .orientation = kLandscape, .stored = 10});
    forward();
    // The views go from 8 and 9 to 10 and 11, then to 12 and 13. Three missing pages cost three
    // tokens, since a page and its thumbnail share one.
    forward();
    EXPECT_TRUE(restsOn({12, 13}) && shows("book12") && shows("book13"));
    EXPECT_THAT(fetched("page"), ElementsAre(11, 12, 13));
    EXPECT_EQ(fetched("thumbnail"), fetched("page"));
    EXPECT_EQ(network.requestsWith("/request/").size(), 3);

    network.requests.clear();
    fail("/page/");
    forward();
    EXPECT_THAT(fetched("page"), ElementsAre(14, 14)) << "a pair tries its first page again, and fails quietly";
    EXPECT_THAT(device.alerts, IsEmpty());
    backward();
    EXPECT_TRUE(restsOn({12, 13}));
}

TEST_F(Downloading, ATurnWaitsForItsPageOnlyUntilEitherDownloadBringsIt) {
    // The first request for page 11 takes 2 s and later ones 25 s, so a wait that is over after
    // the 2 s below was ended by the first request.
    network.intercept = [delay = 2s](Exchange& exchange) mutable {
        if (exchange.has("/page/11/")) exchange.delay = std::exchange(delay, 25s);
    };
    borrow({.pages = 20, .at = 10, .stored = 10});
    enterReader();
    suspendAndResume();  // before the download has begun, which must not call it off
    settle();
    forward();
    // This swipe must do nothing while the turn to page 11 waits for its file; the same swipe
    // works once the file has come.
    backward();
    EXPECT_TRUE(shows("blank11"));

    advance(2s);
    backward();
    EXPECT_TRUE(restsOn({10}));
}

TEST_F(Downloading, OfflineAMissingPageIsWhiteAndSaysSo) {
    device.connection.isConnected = false;
    openBook({.pages = 20, .at = 10, .stored = 10});
    EXPECT_TRUE(shows("warning.png") && shows("50%") && !shows("Yes"));
    forward();
    EXPECT_TRUE(restsOn({11}) && shows("blank11"));
    tap("b_reload.png");
    EXPECT_THAT(device.alerts, ElementsAre(kNetworkAlert, kNetworkAlert));
    EXPECT_THAT(network.requests, IsEmpty());

    device.connection.isConnected = true;
    frames(9);
    EXPECT_FALSE(shows("warning.png"));
    tap("b_reload.png");
    frames(6);
    EXPECT_TRUE(shows("book11"));
}

TEST_F(Downloading, ReloadInACompleteBookFetchesTheViewAgainWithoutUpsettingADrag) {
    openBook({.at = 5, .orientation = kLandscape});
    tap("b_reload.png");
    // The drag runs while pages 4 and 5 are being fetched again, and the turn must still reach its
    // end.
    drag({900, 500}, {300, 500}, 30);
    settle();
    EXPECT_THAT(fetched("page"), ElementsAre(4, 5));
    EXPECT_TRUE(restsOn({6, 7}));
}

}  // namespace
}  // namespace zel::test
