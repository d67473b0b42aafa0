/*
 * Checks how the shelf is built at launch and kept up to date by the loan check that runs behind
 * it. Each test writes books and the service's view of them first, launches, and compares the
 * visible covers (shelf) with the stored records (loans), where a star marks an ended loan.
 * Delayed answers open a gap in which records change, the scene is left or a checkout starts, to
 * show that a late answer does no harm.
 */
#include "tests/library/fixture.h"

namespace zel::test {
namespace {

class Shelf : public LibraryTest {
protected:
    // A negative distance goes to the next page, a positive one back.
    void swipe(double distance) {
        drag(screen().center(), screen().center() + Point{distance, 0});
        settle();
    }
};

TEST_F(Shelf, EndedLoansMoveBehindAndRecordsWithoutACoverSurvive) {
    for (int n = 1; n <= 5; ++n) shelve(n, {{"expired", n == 2 ? "true" : "false"}});
    service.endLoan(codeOf(1));
    Files().remove(documents() / "B4thumb");
    write("B3/newold.txt", "0");
    // Five hours behind, an expiry that reads 2026-4-1 in OfflineTheClockDecides falls on the
    // evening before.
    device.offset = std::chrono::hours(-5);
    launch();

    // Four questions for five books: B2 is already recorded as ended and is not asked about, while
    // B4 is, although it has no cover to show.
    EXPECT_EQ(calls(), Names(4, "verify"));
    EXPECT_EQ(read("B3/newold.txt"), "1");
    // Running loans first, then ended ones, each group in its former order. B4 is missing only
    // here, not among the records.
    EXPECT_THAT(shelf(), ElementsAre("B3", "B5", "B1", "B2"));
    EXPECT_THAT(loans(), ElementsAre("B3", "B4", "B5", "B1*", "B2*"));
    EXPECT_THAT(texts(), ElementsAre("Until 2026-3-31", "Until 2026-3-31", "Returned", "Returned"));
    EXPECT_DOUBLE_EQ(shape("B1thumb/1.png")->alpha, 0.2);
    EXPECT_EQ(record("B1")["bookmark"], ",2");
}

TEST_F(Shelf, InLandscapeEachBookIsCheckedInItsOwnFamily) {
    for (int n = 1; n <= 3; ++n) shelve(n);
    service.endLoan(codeOf(1));
    write("B2/newold.txt", "1");
    // Without this file B3 has no request code of its own, so the last request must carry the
    // default one.
    Files().remove(documents() / "B3/six.txt");
    launch(kLandscape);

    EXPECT_THAT(calls(),
                ElementsAre("RequestVerifyKey", "CheckIfReturned", "verify", "RequestVerifyKey", "CheckIfReturned"));
    EXPECT_THAT(network.requests.back(), testing::HasSubstr(scrambled(settings.defaultRequestCode)));
    EXPECT_EQ(read("B1/newold.txt"), "0");
    EXPECT_THAT(loans(), ElementsAre("B2", "B3", "B1*"));
}

TEST_F(Shelf, OfflineTheClockDecides) {
    shelve(1, {{"expirytime", "1772711999000"}});  // a second ago
    shelve(2, {{"expirytime", "soon"}});
    shelve(3, {{"expirytime", "1e300"}});
    shelve(4);
    device.connection.isConnected = false;
    launch();

    // The first failed request settles it for all four books; the others are not tried.
    EXPECT_EQ(network.requests.size(), 1);
    EXPECT_THAT(loans(), ElementsAre("B2", "B3", "B4", "B1*"));
    // "soon" is no number and 1e300 is no possible date, so neither ends a loan or shows a day.
    EXPECT_THAT(texts(), ElementsAre("On loan", "On loan", "Until 2026-4-1", "Returned"));
    EXPECT_THAT(device.alerts, IsEmpty());
}

TEST_F(Shelf, AnswersThatAreNotUnderstoodEndNoLoan) {
    shelve(1);
    const Json before = profile();
    for (const Orientation orientation : {kLandscape, Orientation::Portrait}) {
        for (const std::string& body : hostileBodies()) {
            answerRequests("/", body);
            launch(orientation);
            EXPECT_THAT(shelf(), ElementsAre("B1"));
            EXPECT_EQ(profile(), before);
        }
    }
}

TEST_F(Shelf, AnUnreadableProfileShowsAsEmptyAndIsLeftAlone) {
    shelve(1);
    // A text cut short, an object in place of the list, an empty list, and a list without one
    // usable record.
    for (const char* damaged : {"[{\"bookcode\":", "{}", "[]", "[1,null,[],{\"bookcode\":{}}]"}) {
        write("bookprofile.txt", damaged);
        launch();
        EXPECT_TRUE(shows("input")) << damaged;
        EXPECT_EQ(read("bookprofile.txt"), damaged);
    }
}

TEST_F(Shelf, ASlowCheckUndoesNothingThatWasWrittenMeanwhile) {
    for (int n = 1; n <= 2; ++n) {
        shelve(n);
        service.endLoan(codeOf(n));
    }
    delayRequests("verify", 2s);
    launch();
    for (const char* bookcode : {"B1", "B3"}) {
        // B1 is renewed and B3 added while the first answer is still outstanding.
        shell().gProfile.writeRecord({{"bookcode", bookcode}, {"pages", 3}}, "1800000000000");
    }
    shell().gProfile.updatebookmark("B2", ",1,3");
    // Long enough for two checks of 2 s, one after the other.
    advance(5s);
    // The service calls B1 ended, but that answer is older than the renewal and is dropped. B2
    // does end, with its new bookmark kept.
    EXPECT_THAT(loans(), ElementsAre("B1", "B3", "B2*"));
    EXPECT_EQ(record("B2")["bookmark"], ",1,3");
}

TEST_F(Shelf, ACheckEndsWhenTheShelfIsLeft) {
    shelve(1);
    shelve(2);
    service.endLoan(codeOf(1));
    delayRequests("/verify/", 2s);
    launch();
    platform().scenes.go(kReaderScene);  // behind which the shelf lives on
    advance(5s);
    // B1's answer comes too late to be recorded, and B2 is never asked about.
    EXPECT_THAT(calls(), ElementsAre("verify"));
    EXPECT_THAT(loans(), ElementsAre("B1", "B2"));
}

TEST_F(Shelf, ACheckDoesNotChangeTheFamilyOfACheckout) {
    for (int n = 1; n <= 5; ++n) shelve(n);
    lend(6);
    // Five checks of 600 ms take about 3 s, so they overlap with the checkout below.
    delayRequests("verify", 600ms);
    launch();
    enter(codeOf(6));
    ASSERT_TRUE(reachesReader());
    EXPECT_THAT(calls(), Contains("RegisterDevice"));
    EXPECT_EQ(store().loan.gNewOld, Family::Licence);
}

TEST_F(Shelf, DragsTurnItsPagesAndOpenNoPanel) {
    for (int n = 1; n <= 10; ++n) shelve(n);
    launch();
    EXPECT_EQ(shelf().size(), 9);
    swipe(-300);
    // There is no third page; the second swipe must stay on the last one.
    swipe(-300);
    EXPECT_THAT(shelf(), ElementsAre("B10"));
    tap(screen().center());  // an empty slot
    EXPECT_FALSE(shows("Button_Close"));
    choose("B10");
    EXPECT_TRUE(shows("Title B10"));
    tap("Button_Close");

    swipe(300);
    swipe(300);
    EXPECT_EQ(shelf().size(), 9);
    EXPECT_FALSE(shows("Button_Close"));

    choose("B1");
    rotate(kLandscape);
    settle();
    // All ten fit on one page in landscape, and the panel does not survive the turn.
    EXPECT_EQ(shelf().size(), 10);
    EXPECT_FALSE(shows("Button_Close"));
}

}  // namespace
}  // namespace zel::test
