/*
 * Drives the panel that opens for a book chosen on the shelf: reading, returning, looking up and
 * deleting it. Books are written to the documents folder before launch, choose then opens the
 * panel and presses buttons in turn, and the result is read back from the store, the files, the
 * recorded service calls and the alerts. A star in loans() marks a loan that has ended, and such
 * loans stand behind the running ones. Tests that must interfere halfway use choose, because act
 * waits until everything has settled.
 */
#include "library/book_folder.h"
#include "tests/library/fixture.h"

namespace zel::test {
namespace {

class Panel : public LibraryTest {
protected:
    void shelveReturned(int n) { shelve(n, {{"expired", "true"}}); }

    /// In landscape, where a book keeps its family.
    void launchWith(const char* family) {
        shelve(1);
        // An expiry of 1 ms after the epoch is past by any clock, so B2 counts as ended as soon as
        // the clock decides. While the service answers, it stays on loan.
        shelve(2, {{"expirytime", "1"}});
        write("B1/newold.txt", family);
        launch(kLandscape);
        // The launch checks the loans too; only what the buttons cause is to be counted.
        network.requests.clear();
    }

    void act(const std::string& bookcode, const Names& buttons) {
        choose(bookcode, buttons);
        settle();
    }
};

TEST_F(Panel, ReadHandsTheBookOver) {
    shelve(1, {{"page", "40"}});
    shelve(2, {{"page", 1e12}, {"year", ""}});
    write("B1/precent.txt", "55");

    launch();
    choose("B1");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Title B1", "Ann", "Press", "2020., 40p", "Return"}));
    tap("Button_Read");
    EXPECT_EQ(scene(), kReaderScene);
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(store().reading.choice_bookcode, "B1");
    EXPECT_EQ(store().reading.maxPage, 40);
    EXPECT_EQ(store().loan.gBookInfo.title, "Title B1");
    EXPECT_EQ(store().download.gNowPrecent, 55);

    launch();
    choose("B2", {"Button_Read"});
    // The recorded 1e12 pages do not fit an int; the count is capped at 100000.
    EXPECT_EQ(store().reading.maxPage, 100000);
    EXPECT_EQ(read("B2/precent.txt"), "10");
}

TEST_F(Panel, EndlessTextsAreCutAndStayClearOfTheButtons) {
    std::string endless;
    for (int n = 0; n < 20000; ++n) endless += "山水 ";
    shelve(1, {{"title", endless}, {"author", endless}, {"publisher", endless}, {"year", ""}});
    device.deviceFacts = kPhone;
    for (const Orientation orientation : {Orientation::Portrait, kLandscape}) {
        launch(orientation);
        choose("B1");
        // One ellipsis each for title, author and publisher.
        EXPECT_EQ(std::ranges::count(texts(), "..."), 3);
        EXPECT_LT(find("3p").yMax, find("Button_Read").yMin);
    }
}

TEST_F(Panel, CancelGoesBackToThePanelAndCloseToTheShelf) {
    launchWith("0");
    act("B1", {"Return", "Cancel"});
    EXPECT_TRUE(shows("Title B1"));
    tap("Btn_download");
    // The shelf's own button lies behind the open panel and must not react.
    EXPECT_FALSE(shows("Checkout"));
    tap("Return");
    tap("Button_Close");
    // Closing takes the open question along with the panel, so no "Yes" is left to tap for a book
    // no longer shown.
    EXPECT_FALSE(shows("Title B1") || shows("Yes"));
    EXPECT_THAT(network.requests, IsEmpty());
}

TEST_F(Panel, ReturnsALicenceLoan) {
    launchWith("0");
    act("B1", {"Return", "Yes"});
    // Each licence call is preceded by a key request of its own: one pair for the return, two for
    // the checks that follow.
    EXPECT_THAT(calls(), ElementsAre("RequestVerifyKey", "ReturnBook", "RequestVerifyKey", "CheckIfReturned",
                                     "RequestVerifyKey", "CheckIfReturned"));
    EXPECT_THAT(device.alerts, ElementsAre("Return Book !!"));
    EXPECT_THAT(loans(), ElementsAre("B2", "B1*"));
    EXPECT_THAT(shelf(), ElementsAre("B2", "B1"));
}

TEST_F(Panel, ReturnsAReaderAppLoanAlsoIfTheDeviceIsTurnedMeanwhile) {
    launchWith("1");
    delayRequests("/request/", 300ms);
    // Not act(), which would settle first: the device has to turn while the delayed answers are
    // still on their way.
    choose("B1", {"Return", "Yes"});
    rotate(Orientation::Portrait);
    settle();
    const std::string request = "/quenlo/readerapp/request/", deviceID = "/" + scrambled("desktop-1");
    // The first request carries only the device, with nothing in the place of the code; the second
    // names the loan as well.
    EXPECT_THAT(network.requestsWith("/request/"),
                ElementsAre(request + deviceID, request + scrambled(codeOf(1)) + deviceID));
    EXPECT_FALSE(service.onLoan(codeOf(1)));
    EXPECT_THAT(shelf(), ElementsAre("B2", "B1"));
}

TEST_F(Panel, AReturnThatFailsLeavesTheBookOnLoan) {
    launchWith("1");
    for (const std::string& body : hostileBodies()) {
        // Only the return itself is answered with nonsense. B1 stays on loan after each round, so
        // its Return button is there for the next one.
        answerRequests("/return/", body);
        act("B1", {"Return", "Yes"});
    }
    EXPECT_THAT(device.alerts, IsEmpty());

    device.connection.isConnected = false;
    act("B1", {"Return", "Yes"});
    EXPECT_THAT(loans(), ElementsAre("B1", "B2"));

    // Only the licence family falls back on the clock.
    write("B1/newold.txt", "0");
    // The family is taken from the file when the button is pressed, so rewriting it after the
    // launch is enough.
    act("B1", {"Return", "Yes"});
    // Offline the return of B1 fails and its expiry is still ahead, so it stays; B2, with its
    // expiry of 1, is what the clock ends.
    EXPECT_THAT(loans(), ElementsAre("B1", "B2*"));
    EXPECT_TRUE(shows("Returned"));
    EXPECT_THAT(device.alerts, ElementsAre(kNetworkAlert, kNetworkAlert));
}

TEST_F(Panel, MoreInfoOpensTheFamilysPage) {
    shelve(1, {{"bookcode", "a b?"}, {"expired", "true"}});
    // A book without a cover is not shown on the shelf, so the unusual code needs a thumbnail file
    // of its own. It need not be a real picture.
    write("a b?thumb/1.png", "no image");
    Files().makeFolder(documents() / "a b?");
    for (const Orientation orientation : {kLandscape, Orientation::Portrait}) {
        launch(orientation);
        act("a b?", {"More Info"});
    }
    // Landscape comes first and opens the old address with ".html"; portrait opens the other one.
    // In both the space becomes %20 and the question mark %3F.
    EXPECT_THAT(device.openedURLs,
                ElementsAre(settings.gBookPageURL_old() + "a%20b%3F.html", settings.gBookPageURL() + "a%20b%3F"));
}

TEST_F(Panel, DeleteRemovesTheBookAndFollowsNoLink) {
    for (int n = 1; n <= 9; ++n) shelve(n);
    shelveReturned(10);
    // The link inside B10 points at B1's folder. A removal that followed it would empty B1, which
    // the check for B1/six.txt would catch.
    std::filesystem::create_directory_symlink(documents() / "B1", documents() / "B10/link");
    launch();
    // A page holds nine books, so B10 is alone on the second.
    drag({700, 600}, {300, 600});
    settle();
    act("B10", {"Delete", "Yes"});

    EXPECT_FALSE(exists("B10") || exists("B10thumb"));
    EXPECT_TRUE(exists("B1/six.txt"));
    EXPECT_EQ(loans().size(), 9);
    EXPECT_EQ(shelf(), loans()) << "the emptied page is left";
}

TEST_F(Panel, DeleteRemovesNothingThatIsNotTheBooks) {
    shelve(1);
    // As book codes these name the profile itself and B1's thumbnail folder. Deleting such a book
    // may take its own "thumb" folder but not the entry its code happens to name.
    for (const std::string bookcode : {"bookprofile.txt", "B1thumb"}) {
        shelve(2, {{"bookcode", bookcode}, {"expired", "true"}});
        write(bookcode + "thumb/1.png", "no image");
        launch();
        act(bookcode, {"Delete", "Yes"});
        EXPECT_FALSE(exists(bookcode + "thumb"));
        EXPECT_THAT(loans(), ElementsAre("B1"));
    }
    // Joined to the documents folder, a dot stays there, two dots lead to its parent and the last
    // code reaches B1 by a detour. remove() has to refuse them all.
    for (const char* bookcode : {"", ".", "..", "B1/../B1"}) BookFolder(files, documents(), bookcode).remove();
    EXPECT_TRUE(exists("B1thumb/1.png") && exists("B1/six.txt"));
}

TEST_F(Panel, DeletingTheLastBookOpensTheCheckout) {
    shelveReturned(1);
    launch();
    act("B1", {"Delete", "Yes"});
    EXPECT_THAT(shelf(), IsEmpty());
    EXPECT_TRUE(shows("input"));
}

}  // namespace
}  // namespace zel::test
