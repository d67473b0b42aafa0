/*
 * Drives the Checkout overlay with typed and scanned codes and checks what is sent, which alerts
 * appear and where the app ends up. A test prepares loans, launches, may delay or replace answers
 * through the network's hook, and then enters a code. Answers arrive only as the clock moves, in
 * settle, advance or reachesReader, so whatever a test does before that happens while the
 * verification is still under way.
 */
#include "tests/library/fixture.h"

namespace zel::test {
namespace {

using Checkout = LibraryTest;

TEST_F(Checkout, AnEmptyFieldSendsTheFallbackCodeToBothServicesOnce) {
    launch();
    // enter already taps yes_btn; the delay keeps that first request in flight during the second
    // tap, which must not send another.
    delayRequests("verifynumkey", 200ms);
    enter("");
    tap("yes_btn");
    settle();

    const std::string code = settings.fallbackAccessCode;
    EXPECT_THAT(network.requests,
                ElementsAre("/zelvane/verifynumkey/" + code,
                            "/quenlo/readerapp/verify/" + scrambled(code) + "/" + scrambled("desktop-1")));
    EXPECT_THAT(device.alerts, ElementsAre(kCodeAlert));
}

TEST_F(Checkout, EveryFailureLetsThePatronTryAgain) {
    lend(1);
    launch();
    const auto typed = [&] { return std::get<FieldLook>(shape("input").value().look).shown; };

    enter("5");
    settle();
    // A refused code is cleared from the field, whereas a code whose check failed stays there for
    // another try, as seen below.
    EXPECT_EQ(typed(), "");

    network.requests.clear();
    failRequests("verifynumkey");
    enter(codeOf(1));
    settle();
    for (const std::string& body : hostileBodies()) {
        answerRequests("verifynumkey", body);
        tap("yes_btn");
        settle();
    }
    // One transport failure and seven useless bodies make eight calls, and none of them leads on
    // to the second service. Together they raise a single network alert.
    EXPECT_EQ(calls(), Names(hostileBodies().size() + 1, "verifynumkey"));
    EXPECT_THAT(device.alerts, ElementsAre(kCodeAlert, kNetworkAlert));
    EXPECT_EQ(typed(), codeOf(1));

    network.intercept = nullptr;
    tap("yes_btn");
    EXPECT_TRUE(reachesReader());
    EXPECT_FALSE(shows("Checkout") || shows("input") || shows("gNoBtn"));
}

TEST_F(Checkout, AScannedTextCannotChangeTheRequestsPath) {
    launch();
    const auto scan = [&](const std::string& text) {
        tap("qrcodeIcon");
        device.scanner(text);
        settle();
    };
    // Dots are not changed by percent-encoding, so these two would act as path steps; they must be
    // turned down before anything is sent.
    scan("..");
    scan(".");
    EXPECT_THAT(network.requests, IsEmpty());
    EXPECT_THAT(device.alerts, ElementsAre(kNetworkAlert, kNetworkAlert));

    scan("../a b?");
    EXPECT_EQ(network.requests.at(0), "/zelvane/verifynumkey/..%2Fa%20b%3F");
}

TEST_F(Checkout, ClosingItDoesNotStopAVerification) {
    lend(1);
    launch();
    delayRequests("verifynumkey", 1s);
    // First a code that will be refused, then a valid one. Both overlays are closed a second
    // before the answer, yet the alert and the download still come.
    for (const std::string& code : {std::string("5"), codeOf(1)}) {
        enter(code);
        tap("gNoBtn");
        EXPECT_FALSE(shows("input"));
        settle();
    }
    EXPECT_THAT(device.alerts, ElementsAre(kCodeAlert));
    EXPECT_TRUE(reachesReader());
}

TEST_F(Checkout, ARotationKeepsItCentredWithWhatWasTyped) {
    lend(1);
    launch();
    type(codeOf(1));
    rotate(kLandscape);
    settle();
    EXPECT_DOUBLE_EQ(find("input").center().x, screen().centerX());
    tap("yes_btn");
    ASSERT_TRUE(reachesReader());
    EXPECT_EQ(store().reading.choice_bookcode, "B1");
}

TEST_F(Checkout, AnAcceptanceWithoutATicketEndsOnTheShelf) {
    launch();
    // This answer reports success but carries no ticket, so no further request may follow.
    answerRequests("verifynumkey", R"([{"status":"success","message":"1","vanekey":"k"}])");
    enter("5");
    settle();
    EXPECT_EQ(scene(), kBookshelfScene);
    EXPECT_THAT(calls(), ElementsAre("verifynumkey"));
}

TEST_F(Checkout, AnAcceptanceThatComesWhileABookIsOpenInLandscapeLeavesNothingStuck) {
    shelve(1);
    lend(2);
    launch(kLandscape);
    delayRequests("verifynumkey", 1s);
    enter(codeOf(2));
    tap("gNoBtn");
    choose("B1", {"Button_Read"});
    // Long enough for the delayed acceptance of book 2 to arrive while B1 is open; it must not
    // replace the open book. Entering the same code again afterwards must still work.
    advance(5s);
    EXPECT_EQ(store().reading.choice_bookcode, "B1");

    platform().scenes.go("scene_bookshelf_h");
    enter(codeOf(2));
    ASSERT_TRUE(reachesReader());
    EXPECT_EQ(store().reading.choice_bookcode, "B2");
}

}  // namespace
}  // namespace zel::test
