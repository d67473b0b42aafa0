/*
 * Checks starting the app by a link that names a loan instead of by typing a code. launchStringOf
 * builds such a link from the simulated service's own answer, and follow puts it in the store and
 * jumps to the download scene. The tests then advance simulated time and look at the requests, the
 * files written and the scene reached. root is set while launchStringOf runs, so expected paths
 * can be built on it only afterwards.
 */
#include "tests/library/fixture.h"

namespace zel::test {
namespace {

class LaunchString : public LibraryTest {
protected:
    void follow(const std::string& launchString, Orientation orientation = Orientation::Portrait) {
        launch(orientation);
        if (shows("gNoBtn")) tap("gNoBtn");
        // Drops what the launch itself requested, so that counts and positions in the list start
        // with the link.
        network.requests.clear();
        store().loan.gUrl = launchString;
        store().loan.gTimeLimit = "5";
        shell().sceneVHCtrl(kLaunchDownloadScene);
    }

    std::string launchStringOf(const std::string& code) {
        // The service is asked directly and not over the simulated network, so this adds nothing
        // to the recorded requests.
        const Json loan = Json::parse(service.answer("/zelvane/verifynumkey/" + code).body)[0];
        root = "/zelvane/" + textField(loan, "ticket") + "/" + textField(loan, "vanekey");
        return "zelreader://licence.example/zelvane/:" + textField(loan, "ticket") + ":" + textField(loan, "vanekey") +
               ":1775001600";
    }

    std::string root;
};

TEST_F(LaunchString, LeadsToTheReaderWithoutARegistration) {
    lend(1, Lender::Licence, 12);
    delayRequests("content.png", 500ms);
    follow(launchStringOf(codeOf(1)));
    ASSERT_TRUE(advanceUntil([&] { return shows("initializing..."); }));
    rotate(kLandscape);
    EXPECT_DOUBLE_EQ(find("initializing...").center().x, screen().centerX());
    EXPECT_TRUE(advanceUntil([&] { return shows("25%"); }));
    ASSERT_TRUE(reachesReader());
    EXPECT_FALSE(shows("initializing..."));

    // 22 fits two requests ahead of the pages plus a thumbnail and a content file for each of ten
    // pages, 2 + 10 * 2. Pages 11 and 12 still hold the marker "0" below.
    EXPECT_EQ(network.requests.size(), 22);
    EXPECT_EQ(network.requests[2], root + "/1/thumbnail.png");
    EXPECT_EQ(network.requests[3], root + "/1/150/content.png");
    for (const char* file : {"check", "checkThumb", "precent", "11", "12", "thumb11", "thumb12"}) {
        EXPECT_EQ(read(std::string("B1/") + file + ".txt"), "0") << file;
    }
    EXPECT_FALSE(exists("B1/10.txt") || exists("B1/six.txt") || exists("B1/lastpage.txt"));
    // The link gives seconds and the record keeps milliseconds: 1775001600 * 1000.
    EXPECT_EQ(record("B1")["expirytime"], "1775001600000");
    EXPECT_EQ(store().reading.maxPage, 12);
    EXPECT_FALSE(store().download.gFirstEnterBook);
}

TEST_F(LaunchString, InTheReaderAppFamilyOnlyTheThumbnailsComeFromItsServer) {
    lend(1, Lender::Licence, 1);
    launch();
    // Set by hand because follow() fills in neither the code nor the family, and this case needs
    // both.
    store().loan = {.gCode = codeOf(1), .gNewOld = Family::ReaderApp, .gUrl = launchStringOf(codeOf(1))};
    shell().sceneVHCtrl(kLaunchDownloadScene);
    ASSERT_TRUE(reachesReader());
    EXPECT_THAT(calls(),
                ElementsAre("request", "pagecount", "request", "metadata", "thumbnail 1", "request", "page 1"));
    EXPECT_THAT(network.requests, Contains(root + "/1/thumbnail.png"));
}

TEST_F(LaunchString, ThatDoesNotParseEndsOnTheShelf) {
    // Measured against what launchStringOf builds, the third text has nothing between its last two
    // colons, and the port in the fourth adds a colon and so a field.
    for (const char* text : {"", "zelreader://", "zelreader://host/:t::1", "zelreader://host:80/zelvane/:t:k:1"}) {
        follow(text, kLandscape);
        settle();
        EXPECT_EQ(scene(), "scene_bookshelf_h") << text;
        EXPECT_THAT(network.requests, IsEmpty()) << text;
    }
}

TEST_F(LaunchString, AsksAgainOnlyWhenThePatronReloads) {
    service.lend({.code = "77", .book = {.pages = 30}, .pagesConvertedPerSecond = 1});
    follow(launchStringOf("77"));
    advance(1s);
    EXPECT_TRUE(shows("Book is transferring."));
    advance(30s);
    EXPECT_TRUE(shows("Your book is being prepared."));
    // At one page a second the 30 pages are converted by now, 31 s in, yet only the first question
    // was sent: nothing polls, and the tap leads on.
    EXPECT_THAT(calls(), ElementsAre("convertstatusmobile"));
    tap("Button_Reload");
    EXPECT_TRUE(reachesReader());
}

TEST_F(LaunchString, BackOpensTheCheckoutWithOneField) {
    lend(1);
    failRequests("convertstatus");
    follow(launchStringOf(codeOf(1)));
    advance(3s);
    tap("Button_Back");
    settle();  // the empty shelf opens it as well

    EXPECT_EQ(scene(), kBookshelfScene);
    const auto isField = [](const Shape& shape) { return std::holds_alternative<FieldLook>(shape.look); };
    EXPECT_EQ(std::ranges::count_if(shapes(), isField), 1);
    // Ends the failures set up above, so that the same code can now be checked out by hand.
    network.intercept = nullptr;
    enter(codeOf(1));
    EXPECT_TRUE(reachesReader());
}

}  // namespace
}  // namespace zel::test
