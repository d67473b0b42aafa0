/*
 * Turns each lending operation into one or more web requests and their answers into typed results.
 * ReaderApp calls first request a token and put it into the next address; checkout calls do the
 * same with a verify key. Addresses are built from encoded segments, and one that cannot be built
 * is reported like a network failure. Follow-up requests run under the caller's scope, which is
 * captured by reference and so must outlive the chain.
 */
#include "library/lending.h"

#include "shell/text.h"

namespace zel {
namespace {

constexpr const char* kPageResolution = "150";

bool pageNeedsToken(const ImageAccess& access) {
    return access.family == Family::ReaderApp;
}

// True only where pageNeedsToken is true as well, so a token fetched for a page also covers its
// thumbnail. With launch data, a ReaderApp page still goes by token but its thumbnail does not.
bool thumbnailNeedsToken(const ImageAccess& access) {
    return pageNeedsToken(access) && !access.launch;
}

}  // namespace

// Appends each segment with a slash and drops the last slash, so the base must bring its own: "b/"
// with "page", "3", "t" gives "b/page/3/t". An empty segment leaves two slashes in a row. The
// segments "." and ".." give no address, because encoding leaves dots as they are and they would
// be read as steps within the path.
Lending::Address Lending::address(std::string base, std::initializer_list<std::string> segments) {
    for (const std::string& segment : segments) {
        if (segment == "." || segment == "..") return std::nullopt;
        base += percentEncoded(segment) + '/';
    }
    base.pop_back();
    return base;
}

Lending::Address Lending::pageAddress(const ImageAccess& access, int n, const std::string& token) const {
    const std::string page = std::to_string(n);
    // The order matters: ReaderApp access may carry launch data too, and its pages must still go
    // by token. In the other two branches the token is unused.
    if (pageNeedsToken(access)) return address(settings_.gReaderAppURL(), {"page", page, token});
    if (const auto& launch = access.launch) {
        return address(launch->service, {launch->ticket, launch->vanekey, page, kPageResolution, "content.png"});
    }
    return address(settings_.gLicenceURL(),
                   {"bkdoor", access.ids.pubid, access.ids.docid, page, kPageResolution, "content.png"});
}

Lending::Address Lending::thumbnailAddress(const ImageAccess& access, int n, const std::string& token) const {
    const std::string page = std::to_string(n);
    if (thumbnailNeedsToken(access)) return address(settings_.gReaderAppURL(), {"thumbnail", page, token});
    if (const auto& launch = access.launch) {
        return address(launch->service, {launch->ticket, launch->vanekey, page, "thumbnail.png"});
    }
    // The empty segment stands where a page has its resolution.
    return address(settings_.gLicenceURL(), {"bkdoor", access.ids.pubid, access.ids.docid, page, "", "thumbnail.png"});
}

void Lending::get(Scope& scope, const std::string& role, const Address& url, Http::Answered answered) const {
    auto logged = [this, role, answered = std::move(answered)](const Answer& answer) {
        if (answer.isError) platform_.log("Network error: " + role);
        answered(answer);
    };
    if (url) {
        platform_.http.get(scope, *url, std::move(logged));
    } else {
        // Goes through the scope's timer instead of answering within this call, so callers meet a
        // bad address just as they meet a failed request, and cancelling the scope stops it too.
        scope.after(0ms, [logged] { logged({.isError = true}); });
    }
}

void Lending::download(Scope& scope, const Address& url, const Path& file, Http::Downloaded done) const {
    if (url) {
        platform_.http.download(scope, *url, file, std::move(done));
    } else {
        // True stands for failure, as in the other download callbacks.
        scope.after(0ms, [done = std::move(done)] { done(true); });
    }
}

// Wraps a typed callback as one for raw answers. A network error arrives with isError set, while
// an answer that cannot be read arrives merely without content, so callers can tell the two apart.
template <class Content>
Http::Answered Lending::reading(const std::string& role, Replied<Content> done) const {
    return [this, role, done = std::move(done)](const Answer& answer) {
        if (answer.isError) return done({.isError = true});
        const Reply<Content> reply{.content = Content::read(answer.response)};
        if (!reply.content) platform_.log("The answer holds no usable " + role);
        done(reply);
    };
}

void Lending::requestToken(Scope& scope, const std::string& code, Http::Answered answered) const {
    get(scope, "request", address(settings_.gReaderAppURL(), {"request", encoded(code), deviceID_}),
        std::move(answered));
}

// Calls either `failed` or `send`, once. Without need of a token `send` runs at once, within this
// call, with an empty one; otherwise each call requests a token of its own.
void Lending::authorise(Scope& scope, bool needed, const std::string& code, Http::Downloaded failed,
                        WithToken send) const {
    if (!needed) return send("");
    requestToken(scope, code, [failed = std::move(failed), send = std::move(send)](const Answer& token) {
        token.isError ? failed(true) : send(token.response);
    });
}

void Lending::callReaderApp(Scope& scope, const std::string& call, const std::string& code,
                            Http::Answered answered) const {
    requestToken(scope, code, [=, this, &scope](const Answer& token) {
        // A failed token request is passed on as the answer to the call itself, so the caller has
        // one kind of failure to handle.
        if (token.isError) return answered(token);
        get(scope, call, address(settings_.gReaderAppURL(), {call, token.response}), answered);
    });
}

void Lending::requestVerifyKey(Scope& scope, const BookLoan& loan, Http::Answered answered) const {
    const std::string call = "RequestVerifyKey";
    get(scope, call,
        address(settings_.gCheckoutURL(), {call, "AnyString", encoded(loan.bookcode), encoded(loan.code), deviceID_}),
        std::move(answered));
}

// The second half of a checkout call: takes the answer to requestVerifyKey, whose text is the key.
// If that request failed, nothing is sent and its error becomes the answer.
void Lending::callCheckout(Scope& scope, const std::string& call, const BookLoan& loan, const Answer& verifyKey,
                           Http::Answered answered) const {
    if (verifyKey.isError) return answered(verifyKey);
    get(scope, call,
        address(settings_.gCheckoutURL(),
                {call, encoded(verifyKey.response), encoded(loan.bookcode), encoded(loan.code), deviceID_}),
        std::move(answered));
}

// The two services name the same question differently, hence two call names: the conversion status
// is "convertstatusmobile" at the ticket's own service and "pagecount" at the ReaderApp one.
void Lending::callAboutNewLoan(Scope& scope, const NewLoan& loan, const std::string& licenceCall,
                               const std::string& readerAppCall, Http::Answered answered) const {
    if (loan.family == Family::ReaderApp) return callReaderApp(scope, readerAppCall, loan.code, std::move(answered));
    get(scope, licenceCall, address(loan.ticket.service, {licenceCall, loan.ticket.ticket, loan.ticket.vanekey}),
        std::move(answered));
}

void Lending::sendVerification(Scope& scope, Family family, const std::string& code, Http::Answered answered) const {
    // The Licence address carries the code without encoded() and without the device, unlike the
    // ReaderApp one.
    const Address url = family == Family::Licence
                            ? address(settings_.gLicenceURL(), {"verifynumkey", code})
                            : address(settings_.gReaderAppURL(), {"verify", encoded(code), deviceID_});
    get(scope, "verification", url, std::move(answered));
}

void Lending::verify(Scope& scope, Family family, const std::string& code, Replied<Verification> done) const {
    sendVerification(scope, family, code, reading("verification", std::move(done)));
}

void Lending::askConvertStatus(Scope& scope, const NewLoan& loan, Replied<ConvertStatus> done) const {
    callAboutNewLoan(scope, loan, "convertstatusmobile", "pagecount", reading("conversion status", std::move(done)));
}

void Lending::askMetadata(Scope& scope, const NewLoan& loan, Replied<Metadata> done) const {
    callAboutNewLoan(scope, loan, "metadata", "metadata", reading("metadata", std::move(done)));
}

void Lending::registerDevice(Scope& scope, const BookLoan& loan, std::function<void(Registration)> done) const {
    if (loan.family == Family::ReaderApp) {
        // The token's content is not looked at: the end of the request, whatever its result,
        // counts as Granted.
        return requestToken(scope, loan.code, [done](const Answer&) { done(Registration::Granted); });
    }
    requestVerifyKey(scope, loan, [=, this, &scope](const Answer& verifyKey) {
        callCheckout(scope, "RegisterDevice", loan, verifyKey, [done](const Answer& answer) {
            // An error from either request ends up here, since callCheckout forwards that of the
            // verify key.
            done(answer.isError ? Registration::Unsettled : judgeRegistration(answer.response));
        });
    });
}

void Lending::checkLoan(Scope& scope, const BookLoan& loan, std::function<void(Standing)> done) const {
    const auto judge = [family = loan.family, done = std::move(done)](const Answer& answer) {
        done(answer.isError ? Standing::Unreachable : judgeLoanCheck(family, answer.response));
    };
    // One verification request is enough here, whereas the other family needs a verify key first.
    // The family goes into the judgement too, because the answers come from different calls.
    if (loan.family == Family::ReaderApp) return sendVerification(scope, loan.family, loan.code, judge);
    requestVerifyKey(scope, loan, [=, this, &scope](const Answer& verifyKey) {
        callCheckout(scope, "CheckIfReturned", loan, verifyKey, judge);
    });
}

void Lending::returnBook(Scope& scope, const BookLoan& loan, const std::string& lastTypedCode,
                         std::function<void(ReturnOutcome)> done) const {
    const auto judge = [done](const Answer& answer) {
        done(answer.isError ? ReturnOutcome::Unreachable : judgeReturn(answer.response));
    };
    if (loan.family == Family::ReaderApp) {
        // Three requests in a row: a token for the last typed code, whose answer is ignored, then
        // a token for the loan's own code, then the return itself with that second token.
        return requestToken(scope, lastTypedCode,
                            [=, this, &scope](const Answer&) { callReaderApp(scope, "return", loan.code, judge); });
    }
    requestVerifyKey(scope, loan, [=, this, &scope](const Answer& verifyKey) {
        // Tested here, although callCheckout would forward the error, because `judge` would then
        // report Unreachable instead of NoVerifyKey.
        if (verifyKey.isError) return done(ReturnOutcome::NoVerifyKey);
        callCheckout(scope, "ReturnBook", loan, verifyKey, judge);
    });
}

void Lending::fetchPage(Scope& scope, const ImageAccess& access, int n, const Path& file, Http::Downloaded done) const {
    // `done` is handed over twice, as the callback for a failed token and for the finished
    // download. Only one of the two gets to run, so it reports once.
    authorise(scope, pageNeedsToken(access), access.code, done, [=, this, &scope](const std::string& token) {
        download(scope, pageAddress(access, n, token), file, done);
    });
}

void Lending::fetchThumbnail(Scope& scope, const ImageAccess& access, int n, const Path& file,
                             Http::Downloaded done) const {
    authorise(scope, thumbnailNeedsToken(access), access.code, done, [=, this, &scope](const std::string& token) {
        download(scope, thumbnailAddress(access, n, token), file, done);
    });
}

// Fetches both images with a single token. `done` tells of the page alone: a failed thumbnail goes
// unreported, and it may still be on its way when `done` runs.
void Lending::fetchPageAndThumbnail(Scope& scope, const ImageAccess& access, int n, const BookFolder& folder,
                                    Http::Downloaded done) const {
    authorise(scope, pageNeedsToken(access), access.code, done, [=, this, &scope](const std::string& token) {
        download(scope, pageAddress(access, n, token), folder.page(n), done);
        download(scope, thumbnailAddress(access, n, token), folder.thumbnail(n), [](bool) {});
    });
}

void Lending::openBookPage(Family family, const std::string& bookcode) const {
    const Address url = family == Family::ReaderApp ? address(settings_.gBookPageURL(), {bookcode})
                                                    : address(settings_.gBookPageURL_old(), {bookcode + ".html"});
    // A bookcode that yields no address opens nothing.
    if (url) platform_.device.openURL(*url);
}

}  // namespace zel
