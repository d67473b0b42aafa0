/*
 * Sends request targets straight to a LendingService, without a network, and checks the status and
 * body of its replies. The fixture lends two books, one from each family of lender, and its
 * helpers make the service's own requests to obtain the tickets, tokens and keys that later
 * targets need. Codes travel scrambled by a table that depends on the day, so the result of a
 * request hangs on `now`, the clock which the tests move by hand.
 */
#include "simulator/service/lending_service.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "simulator/service/ledger.h"

namespace zel::sim {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
const std::string kLicence = "/zelvane/";
const std::string kReaderApp = "/quenlo/readerapp/";
const std::string kCheckout = "/quenlo/api/checkout/";
constexpr WallTime kFourthOfMay = std::chrono::sys_days(2024y / 5 / 4);
// The table follows the day of the month modulo 3: 3 % 3 = 0 and 4 % 3 = 1.
constexpr int kTableOfTheThird = 0;
constexpr int kTableOfTheFourth = 1;

// Rotates the alphabet by index + 7 places, so the three tables differ at every symbol.
std::string table(int index) {
    return kAlphabet.substr(index + 7) + kAlphabet.substr(0, index + 7);
}

// Each symbol is replaced by the one at the same position in the table. With a shift of 8, "1001"
// becomes "9889"; yesterday's shift of 7 gives "8778". The text may hold only symbols of
// kAlphabet, or at() throws.
std::string enc(std::string text, int index = kTableOfTheFourth) {
    for (char& symbol : text) symbol = table(index).at(kAlphabet.find(symbol));
    return text;
}

class Lending : public testing::Test {
protected:
    Lending() {
        // The title has characters that HTML must escape, and the images are short texts, so that
        // a reply shows which page it came from.
        service.lend({.code = "1001",
                      .book = {.title = "Salt & <Pepper>",
                               .chapters = {{1, "One"}, {7, "Two"}},
                               .pageImage = [](int n) { return "page " + std::to_string(n); },
                               .thumbnailImage = [](int n) { return "thumbnail " + std::to_string(n); }}});
        service.lend({.code = "2002", .lender = Loan::Lender::ReaderApp, .book = {.bookcode = "B2"}});
    }

    // Each call is a request of its own, so asking twice with one token or key uses it twice.
    std::string body(const std::string& target) { return service.answer(target).body; }
    int status(const std::string& target) { return service.answer(target).status; }
    // The JSON answers are arrays, and their first element holds the fields.
    json first(const std::string& target) { return json::parse(body(target)).at(0); }

    // Expects the code already scrambled, so that tests can also pass a plain or outdated one.
    json verify(const std::string& scrambled) { return first(kReaderApp + "verify/" + scrambled + "/dev"); }
    std::string token(const std::string& code = "1001") { return body(kReaderApp + "request/" + enc(code) + "/dev"); }

    // The two path segments that identify a loan to the licence server. A refused code leaves both
    // empty, as value() then falls back to "".
    std::string ticket(const std::string& code = "1001") {
        const json answer = verify(enc(code));
        return answer.value("ticket", "") + "/" + answer.value("vanekey", "");
    }

    // Takes two requests: the ticket opens the metadata, and the metadata names the document. The
    // loan must be running when this is called.
    std::string document() {
        const json metadata = first(kLicence + "metadata/" + ticket());
        return kLicence + "bkdoor/" + metadata.value("pubid", "") + "/" + metadata.value("docid", "");
    }

    static std::string loanPath(const std::string& book = "B1", const std::string& code = "1001") {
        return "/" + enc(book) + "/" + enc(code) + "/dev";
    }

    // The key arrives plain but has to be sent back scrambled, which checkout() does with a fresh
    // key for each call.
    std::string key() { return body(kCheckout + "RequestVerifyKey/AnyString" + loanPath()); }
    std::string checkout(const std::string& call) { return body(kCheckout + call + "/" + enc(key()) + loanPath()); }

    // At noon only the table of the fourth counts. The service reads this member through its
    // lambda at each request, so assigning to it moves the service's time at once.
    WallTime now = kFourthOfMay + 12h;
    LendingService service{{kAlphabet, {table(0), table(1), table(2)}}, [this] { return now; }};
};

TEST_F(Lending, ThePortalKnowsBothFamiliesAndTheLicenceServerOnlyItsOwn) {
    const json accepted = first(kLicence + "verifynumkey/1001");
    EXPECT_EQ(accepted["status"], "success");
    // Milliseconds for noon on 18 May, 14 days after `now`: the length of a loan lent without
    // `lasts`.
    EXPECT_EQ(accepted["message"], "1716033600000");
    EXPECT_EQ(verify(enc("1001")), accepted);
    EXPECT_EQ(verify(enc("2002"))["status"], "success");
    // The licence server takes codes in plain form and only those of its own lender; the portal
    // takes both lenders' codes, but only scrambled.
    EXPECT_EQ(first(kLicence + "verifynumkey/2002")["status"], "fail");
    EXPECT_EQ(first(kLicence + "verifynumkey/" + enc("1001"))["status"], "fail");
    EXPECT_EQ(verify("1001")["status"], "fail");
}

TEST_F(Lending, YesterdaysTableCountsOnlyJustAfterMidnight) {
    EXPECT_EQ(verify(enc("1001", kTableOfTheThird))["status"], "fail");
    // A code scrambled just before midnight may arrive just after it, so for a short while both
    // tables are accepted.
    now = kFourthOfMay + 10s;
    EXPECT_EQ(verify(enc("1001", kTableOfTheThird))["status"], "success");
    EXPECT_EQ(verify(enc("1001", kTableOfTheFourth))["status"], "success");
}

TEST_F(Lending, AnswersEveryWellFormedRequest) {
    // Each row gets its own token while the table is built, so no row uses up another's.
    // Thumbnails addressed by document need the empty segment in "//", those addressed by ticket
    // must not have it. "%421" is decoded to "B1", and B2, lent without images, still yields a
    // PNG.
    const std::pair<std::string, std::string> cases[] = {
        {kLicence + "metadata/" + ticket(), R"("chapter2":"2|7|0|Two")"},
        {kReaderApp + "metadata/" + token("2002"), R"("bookcode":"B2")"},
        {kReaderApp + "pagecount/" + token(), R"("status":"done")"},
        {document() + "/12/150/content.png", "page 12"},
        {document() + "/1//thumbnail.png", "thumbnail 1"},
        {kLicence + ticket() + "/2/150/content.png", "page 2"},
        {kLicence + ticket() + "/2/thumbnail.png", "thumbnail 2"},
        {kReaderApp + "page/3/" + token(), "page 3"},
        {kReaderApp + "thumbnail/3/" + token(), "thumbnail 3"},
        {"/content/B1/4/150/content.png", "page 4"},
        {"/content/%421/4/thumbnail.png", "thumbnail 4"},
        {"/content/B2/1/150/content.png", "\x89PNG"},
        {"/quenlo/obj/B2", "A Title"},
        {"/quenlo/public/B1.html", "Salt &amp; &lt;Pepper&gt;"},
        {"/guides/quenlo/en/html/zelreader.html", "help"},
    };
    for (const auto& [target, expected] : cases) {
        const Reply reply = service.answer(target);
        EXPECT_EQ(reply.status, 200) << target;
        EXPECT_THAT(reply.body, HasSubstr(expected)) << target;
    }
}

TEST_F(Lending, RefusesWhatIsNotExactlyRight) {
    // 404 answers a target of the wrong shape or a page that does not exist, such as 0, 13 of 12
    // or "1.0". 403 answers a well-formed target whose code, token, key or book does not match,
    // including a key sent unscrambled or used for another loan.
    const std::pair<std::string, int> cases[] = {
        {"", 404},
        {document() + "/1/thumbnail.png", 404},
        {kLicence + ticket() + "/1//thumbnail.png", 404},
        {document() + "/0/150/content.png", 404},
        {document() + "/13/150/content.png", 404},
        {document() + "/1.0/150/content.png", 404},
        {kLicence + "verifynumkey/1001?x=1", 404},
        {kLicence + "verifynumkey/10%0", 404},
        {kReaderApp + "verify/" + enc("1001") + "/", 404},
        {"/quenlo/public/B1", 404},
        {document() + "x/1/150/content.png", 403},
        {kLicence + "metadata/" + ticket() + "x", 403},
        {kReaderApp + "request/1001/dev", 403},
        {kReaderApp + "page/1/" + key(), 403},
        {kCheckout + "RequestVerifyKey/AnyString" + loanPath("B2", "1001"), 403},
        {kCheckout + "ReturnBook/" + key() + loanPath(), 403},
        {kCheckout + "ReturnBook/" + enc(key()) + loanPath("B2", "2002"), 403},
        {"/content/B3/1/thumbnail.png", 403},
    };
    for (const auto& [target, expected] : cases) EXPECT_EQ(status(target), expected) << target;
}

TEST_F(Lending, TokensAndKeysAreSpentOrForgotten) {
    const std::string page = kReaderApp + "page/1/" + token();
    // A token is good for two pages and a key, below, for one call. The elements in braces are
    // evaluated from left to right, so the requests run in the order written.
    EXPECT_EQ((std::vector{status(page), status(page), status(page)}), (std::vector{200, 200, 403}));
    const std::string check = kCheckout + "CheckIfReturned/" + enc(key()) + loanPath();
    EXPECT_EQ((std::vector{status(check), status(check)}), (std::vector{200, 403}));

    // This token is never used; it is lost only because kMostKept newer ones push it out.
    const std::string oldest = token();
    for (size_t i = 0; i < Passes::kMostKept; ++i) token();
    EXPECT_EQ(status(kReaderApp + "page/1/" + oldest), 403);
}

TEST_F(Lending, ALoanEndsByEitherReturnAtTheLibraryOrWithTime) {
    // The last ending moves the clock by exactly `lasts`, so a loan is already over at its final
    // instant.
    const std::function<void()> endings[] = {
        [&] { EXPECT_EQ(checkout("ReturnBook"), "ok"); },
        [&] { EXPECT_EQ(body(kReaderApp + "return/" + token()), "ok"); },
        [&] { service.endLoan("1001"); },
        [&] { now += 1h; },
    };
    for (const auto& end : endings) {
        service.lend({.code = "1001", .lasts = 1h});
        // Built while the loan runs, since document() needs a valid ticket. The same target is
        // refused later.
        const std::string page = document() + "/1/150/content.png";
        EXPECT_EQ(checkout("RegisterDevice"), "ok");
        EXPECT_EQ(checkout("CheckIfReturned"), "false");
        end();
        EXPECT_FALSE(service.onLoan("1001"));
        EXPECT_EQ(verify(enc("1001"))["status"], "fail");
        EXPECT_EQ(checkout("RegisterDevice"), "fail");
        // Keys are still handed out after the end, so that a device can learn that its book was
        // returned.
        EXPECT_EQ(checkout("CheckIfReturned"), "true");
        EXPECT_EQ(status(page), 403);
        EXPECT_TRUE(service.onLoan("2002"));
    }
}

TEST_F(Lending, ConversionRunsFromTheFirstStatusRequest) {
    service.lend({.code = "1001", .pagesConvertedPerSecond = 2});
    const auto progress = [&] { return first(kLicence + "convertstatusmobile/" + ticket()); };
    // The hour before the first status request must not count, so the conversion starts at 0. Two
    // seconds later 2 * 2 = 4 pages are ready, and page 5 is not yet found.
    now += 1h;
    EXPECT_EQ(progress()["cvtpage"], 0);
    now += 2s;
    EXPECT_EQ(progress()["status"], "processing");
    EXPECT_EQ(status(document() + "/4/150/content.png"), 200);
    EXPECT_EQ(status(document() + "/5/150/content.png"), 404);
    now += 1h;
    // An hour would convert 7200 pages, but the count stops at the book's 12.
    EXPECT_EQ(progress()["cvtpage"], 12);
    EXPECT_EQ(progress()["status"], "done");
}

}  // namespace
}  // namespace zel::sim
