/*
 * Answers request paths from a table of patterns. answer() runs the handler of the first pattern
 * that fits; the handler finds a Record by ticket, document, token, key or book code, checks
 * whether the loan allows the call, and builds a Reply. A failed check throws a Refusal from
 * however deep it is, and answer() turns that into a status and a reason. The handlers share one
 * ledger and two sets of passes. They work on copies of records, so a change made in the ledger
 * does not show in the record at hand.
 */
#include "simulator/service/lending_service.h"

#include <algorithm>
#include <charconv>

#include "simulator/service/ledger.h"
#include "simulator/service/replies.h"
#include "simulator/service/wire.h"

namespace zel::sim {
namespace {

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
/// A page and its thumbnail may share a token.
constexpr int kCallsPerToken = 2;
// Each call that presents a key uses it up.
constexpr int kCallsPerKey = 1;

/// Thrown by whichever check of a request fails first.
struct Refusal {
    int status;
    const char* reason;
};

Record required(std::optional<Record> record, const Refusal& refusal) {
    if (!record) throw refusal;
    return std::move(*record);
}

// from_chars leaves n at 0 for text that is no number or too large. The comparison with to_string
// refuses what would still get through: 12a parses as 12 and 007 as 7, but neither number is
// written that way.
int pageNumber(const std::string& text, int pages) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    if (n < 1 || n > pages || std::to_string(n) != text) throw Refusal{kNotFound, "The book has no such page."};
    return n;
}

}  // namespace

// The handlers capture this, so a State must stay at its address; LendingService holds it by
// pointer.
struct LendingService::State {
    struct Route {
        std::string pattern;
        std::function<Reply(const Arguments&)> answer;
    };

    State(Cipher cipher, std::function<WallTime()> clock) : cipher(std::move(cipher)), now(std::move(clock)) {
        serveLicences();
        serveReaderApp();
        serveCheckout();
        serveWebPages();
        serveContent();
    }

    void serve(std::string pattern, std::function<Reply(const Arguments&)> answer) {
        routes.push_back({std::move(pattern), std::move(answer)});
    }

    void serveLicences() {
        serve("/zelvane/verifynumkey/*", [this](const Arguments& a) {
            // A code from the other lender is declined just like an unknown one.
            const auto record = ledger.byCode(a[0]);
            return record && record->loan.lender == Loan::Lender::Licence ? verify(record) : declinedReply();
        });
        serve("/zelvane/convertstatusmobile/*/*", [this](const Arguments& a) { return conversion(byTicket(a)); });
        serve("/zelvane/metadata/*/*", [this](const Arguments& a) { return metadataReply(byTicket(a)); });
        serve("/zelvane/bkdoor/*/*/*/150/content.png",
              [this](const Arguments& a) { return picture(byDocument(a), Picture::Page, a[2]); });
        // The empty part between the two slashes stands where the page's path has 150.
        serve("/zelvane/bkdoor/*/*/*//thumbnail.png",
              [this](const Arguments& a) { return picture(byDocument(a), Picture::Thumbnail, a[2]); });
        serve("/zelvane/*/*/*/150/content.png",
              [this](const Arguments& a) { return picture(byTicket(a), Picture::Page, a[2]); });
        serve("/zelvane/*/*/*/thumbnail.png",
              [this](const Arguments& a) { return picture(byTicket(a), Picture::Thumbnail, a[2]); });
    }

    void serveReaderApp() {
        const std::string base = "/quenlo/readerapp/";
        serve(base + "verify/*/*", [this](const Arguments& a) { return verify(byScrambledCode(a[0])); });
        // Hands out a token for the loan, so that the calls below can name it without the code.
        serve(base + "request/*/*", [this](const Arguments& a) {
            return textReply(tokens.issue(running(byScrambledCode(a[0]), "Unknown access code.").loan.code));
        });
        serve(base + "pagecount/*", [this](const Arguments& a) { return conversion(byToken(a[0])); });
        serve(base + "metadata/*", [this](const Arguments& a) { return metadataReply(byToken(a[0])); });
        // The page comes before the token here, whereas the licence paths put it after the ids.
        serve(base + "page/*/*", [this](const Arguments& a) { return picture(byToken(a[1]), Picture::Page, a[0]); });
        serve(base + "thumbnail/*/*",
              [this](const Arguments& a) { return picture(byToken(a[1]), Picture::Thumbnail, a[0]); });
        serve(base + "return/*", [this](const Arguments& a) { return takeBack(byToken(a[0])); });
    }

    void serveCheckout() {
        const std::string base = "/quenlo/api/checkout/";
        // An ended loan gets a key too, so that CheckIfReturned can be asked about it.
        serve(base + "RequestVerifyKey/AnyString/*/*/*",
              [this](const Arguments& a) { return textReply(keys.issue(byScrambledBook(a[0], a[1]).loan.code)); });
        serve(base + "RegisterDevice/*/*/*/*",
              [this](const Arguments& a) { return textReply(byKey(a).running(now()) ? "ok" : "fail"); });
        // A loan that has run out counts as returned, as running() covers both.
        serve(base + "CheckIfReturned/*/*/*/*",
              [this](const Arguments& a) { return textReply(byKey(a).running(now()) ? "false" : "true"); });
        serve(base + "ReturnBook/*/*/*/*", [this](const Arguments& a) { return takeBack(byKey(a)); });
    }

    void serveWebPages() {
        const auto bookPage = [this](const std::string& suffix) {
            // The suffix is captured by copy, because the handler outlives this call.
            return [this, suffix](const Arguments& a) {
                // The suffix is part of the comparison: book B1 is found under public as B1.html.
                const auto named = [&](const Record& r) { return r.loan.book.bookcode + suffix == a[0]; };
                // There is no check for a running loan, so the page of a book stays up after its
                // loan has ended.
                return bookWebPage(required(ledger.find(named, now()), {kNotFound, "Unknown book."}).loan.book);
            };
        };
        serve("/quenlo/obj/*", bookPage(""));
        serve("/quenlo/public/*", bookPage(".html"));
        serve("/guides/quenlo/en/html/zelreader.html", [](const Arguments&) { return helpWebPage(); });
    }

    void serveContent() {
        const std::string base = kContentPath;
        serve(base + "*/*/150/content.png",
              [this](const Arguments& a) { return picture(byBookcode(a[0]), Picture::Page, a[1]); });
        serve(base + "*/*/thumbnail.png",
              [this](const Arguments& a) { return picture(byBookcode(a[0]), Picture::Thumbnail, a[1]); });
    }

    // The ways in which a request names its loan.

    Record running(std::optional<Record> found, const char* whenMissing) const {
        // A missing loan and an ended one get the same status but different reasons.
        Record record = required(std::move(found), {kForbidden, whenMissing});
        if (!record.running(now())) throw Refusal{kForbidden, "The loan has ended."};
        return record;
    }

    Record byTicket(const Arguments& a) const {
        const auto matches = [&](const Record& r) { return r.ticket == a[0] && r.vanekey == a[1]; };
        return running(ledger.find(matches, now()), "Wrong ticket or key.");
    }

    Record byDocument(const Arguments& a) const {
        // Loans of the same book share both ids; find() then prefers a running one.
        const auto matches = [&](const Record& r) { return r.pubid == a[0] && r.docid == a[1]; };
        return running(ledger.find(matches, now()), "Wrong publisher or document id.");
    }

    Record byBookcode(const std::string& bookcode) const {
        const auto matches = [&](const Record& r) { return r.loan.book.bookcode == bookcode; };
        return running(ledger.find(matches, now()), "This book is not on loan.");
    }

    Record byToken(const std::string& token) {
        // The use is spent before the loan is checked, so it is gone even if the loan turns out to
        // have ended.
        const auto code = tokens.redeem(token);
        return running(code ? ledger.byCode(*code) : std::nullopt, "Unknown or spent token.");
    }

    std::optional<Record> byScrambledCode(const std::string& scrambled) const {
        // Unscrambling can give several candidates, and the first one that the ledger knows is
        // taken.
        for (const std::string& code : unscramble(cipher, scrambled, now())) {
            if (auto record = ledger.byCode(code)) return record;
        }
        return std::nullopt;
    }

    /// Also gives a loan that has ended, as the checkout service is asked about those.
    Record byScrambledBook(const std::string& bookcode, const std::string& code) const {
        Record record = required(byScrambledCode(code), {kForbidden, "Unknown access code."});
        if (std::ranges::count(unscramble(cipher, bookcode, now()), record.loan.book.bookcode) == 0) {
            throw Refusal{kForbidden, "The access code is for another book."};
        }
        return record;
    }

    Record byKey(const Arguments& a) {
        // Comes before the key is redeemed, so a wrong book or access code does not use up a key.
        Record record = byScrambledBook(a[1], a[2]);
        for (const std::string& key : unscramble(cipher, a[0], now())) {
            // redeem() spends the key even if it belongs to another loan. An unknown key gives
            // nullopt, which equals no code.
            if (keys.redeem(key) == record.loan.code) return record;
        }
        throw Refusal{kForbidden, "Unknown or spent verify key."};
    }

    // What several services answer alike.

    Reply verify(const std::optional<Record>& record) const {
        return record && record->running(now()) ? acceptedReply(*record) : declinedReply();
    }

    Reply conversion(const Record& record) {
        // The start is noted in the ledger and not in this copy. The first request for a loan that
        // has yet to be converted therefore counts 0 pages, and later ones count from the start.
        ledger.startConversion(record.loan.code, now());
        return conversionReply(record.convertedPages(now()), record.loan.book.pages);
    }

    Reply picture(const Record& record, Picture kind, const std::string& page) const {
        const int n = pageNumber(page, record.loan.book.pages);
        // Until a status request has started the conversion, 0 pages are ready and each page of
        // such a loan is refused. At 2 pages per second, page 7 can be fetched after 3.5 seconds.
        if (n > record.convertedPages(now())) throw Refusal{kNotFound, "The page has not been converted yet."};
        return pictureReply(record.loan.book, kind, n);
    }

    Reply takeBack(const Record& record) {
        ledger.endLoan(record.loan.code);
        // The copy was taken before endLoan(), so it still tells whether the loan was running when
        // the call came. A fresh record would give fail each time.
        return textReply(record.running(now()) ? "ok" : "fail");
    }

    const Cipher cipher;
    const std::function<WallTime()> now;
    Ledger ledger;
    Passes tokens{"token", kCallsPerToken};
    Passes keys{"key", kCallsPerKey};
    // Filled during construction and just read afterwards, so answer() needs no lock for it.
    std::vector<Route> routes;
};

LendingService::LendingService(Cipher cipher, std::function<WallTime()> clock)
    : state_(std::make_unique<State>(std::move(cipher), std::move(clock))) {}

// Defined here, where State is complete, as unique_ptr needs the full type to delete it.
LendingService::~LendingService() = default;

void LendingService::lend(const Loan& loan) {
    state_->ledger.lend(loan, state_->now());
}

void LendingService::endLoan(const std::string& code) {
    state_->ledger.endLoan(code);
}

bool LendingService::onLoan(const std::string& code) const {
    const auto record = state_->ledger.byCode(code);
    return record && record->running(state_->now());
}

Reply LendingService::answer(const std::string& target) {
    try {
        for (const State::Route& route : state_->routes) {
            if (const auto arguments = matchPath(route.pattern, target)) return route.answer(*arguments);
        }
        return textReply("No such path.", kNotFound);
    } catch (const Refusal& refusal) {
        return textReply(refusal.reason, refusal.status);
    }
}

}  // namespace zel::sim
