// The lending protocol: the one place that forms the requests to the licence server and the portal.
//
// It keeps no state. Every call carries the loan it is about, and every completion dies with the scope it was given.
// The log gets each request's role and never its address, which holds codes and keys.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "library/answers.h"
#include "library/book_folder.h"
#include "platform/platform.h"
#include "shell/scrambler.h"
#include "shell/settings.h"

namespace zel {

/// What a licence service knows a loan by.
struct Ticket {
    std::string service;  ///< its base address, ending in "/"
    std::string ticket;
    std::string vanekey;
};

/// A loan whose book is yet to be fetched.
struct NewLoan {
    Family family = Family::Licence;
    std::string code;  ///< the access code
    Ticket ticket;
    std::string loanEnd;  ///< in milliseconds since the epoch
};

/// A loan whose book is known.
struct BookLoan {
    Family family = Family::Licence;
    std::string code;  ///< the access code
    std::string bookcode;
};

/// What it takes to ask for a book's images.
struct ImageAccess {
    Family family = Family::Licence;
    std::string code;              ///< the access code, for the reader-app family
    BookIds ids;                   ///< for the licence family
    std::optional<Ticket> launch;  ///< of a loan from a launch string, whose service has no use for the ids
};

template <class Content>
struct Reply {
    bool isError = false;
    std::optional<Content> content;  ///< nothing after an error, or if the answer was not understood
};

class Lending {
public:
    template <class Content>
    using Replied = std::function<void(const Reply<Content>&)>;

    Lending(Platform& platform, const Settings& settings, const Scrambler& scrambler, std::string deviceID)
        : platform_(platform), settings_(settings), scrambler_(scrambler), deviceID_(std::move(deviceID)) {}

    /// Asks the service of `family` about an access code.
    void verify(Scope& scope, Family family, const std::string& code, Replied<Verification> done) const;
    void askConvertStatus(Scope& scope, const NewLoan& loan, Replied<ConvertStatus> done) const;
    void askMetadata(Scope& scope, const NewLoan& loan, Replied<Metadata> done) const;
    /// Always granted in the reader-app family, whatever becomes of its request.
    void registerDevice(Scope& scope, const BookLoan& loan, std::function<void(Registration)> done) const;
    void checkLoan(Scope& scope, const BookLoan& loan, std::function<void(Standing)> done) const;
    /// The reader-app family first asks for a token under `lastTypedCode` and drops it; the portal may rely on that.
    void returnBook(Scope& scope, const BookLoan& loan, const std::string& lastTypedCode,
                    std::function<void(ReturnOutcome)> done) const;

    // A token that cannot be had counts as a failed download.
    void fetchPage(Scope& scope, const ImageAccess& access, int n, const Path& file, Http::Downloaded done) const;
    void fetchThumbnail(Scope& scope, const ImageAccess& access, int n, const Path& file, Http::Downloaded done) const;
    /// Both at once, on one token. Only the page's outcome is reported.
    void fetchPageAndThumbnail(Scope& scope, const ImageAccess& access, int n, const BookFolder& folder,
                               Http::Downloaded done) const;

    /// Opens the book's page on the portal in the browser.
    void openBookPage(Family family, const std::string& bookcode) const;

private:
    /// Nothing if a value would change the path. Such a request is not sent and ends as a transport error.
    using Address = std::optional<std::string>;
    using WithToken = std::function<void(const std::string& token)>;

    static Address address(std::string base, std::initializer_list<std::string> segments);
    Address pageAddress(const ImageAccess& access, int n, const std::string& token) const;
    Address thumbnailAddress(const ImageAccess& access, int n, const std::string& token) const;

    void get(Scope& scope, const std::string& role, const Address& url, Http::Answered answered) const;
    void download(Scope& scope, const Address& url, const Path& file, Http::Downloaded done) const;
    /// Turns a completion for `Content` into one for the body that holds it.
    template <class Content>
    Http::Answered reading(const std::string& role, Replied<Content> done) const;

    void requestToken(Scope& scope, const std::string& code, Http::Answered answered) const;
    /// Calls `send` with a fresh token, or at once with none if it is not `needed`.
    void authorise(Scope& scope, bool needed, const std::string& code, Http::Downloaded failed, WithToken send) const;
    void callReaderApp(Scope& scope, const std::string& call, const std::string& code, Http::Answered answered) const;
    void requestVerifyKey(Scope& scope, const BookLoan& loan, Http::Answered answered) const;
    /// `verifyKey` is the outcome of requestVerifyKey; an error there is passed on.
    void callCheckout(Scope& scope, const std::string& call, const BookLoan& loan, const Answer& verifyKey,
                      Http::Answered answered) const;
    void callAboutNewLoan(Scope& scope, const NewLoan& loan, const std::string& licenceCall,
                          const std::string& readerAppCall, Http::Answered answered) const;
    void sendVerification(Scope& scope, Family family, const std::string& code, Http::Answered answered) const;

    std::string encoded(const std::string& value) const { return scrambler_.encryption(value); }

    Platform& platform_;
    const Settings& settings_;
    const Scrambler& scrambler_;
    std::string deviceID_;
};

}  // namespace zel
