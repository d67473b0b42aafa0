// A stand-in for the licence server, the portal, the help page and the online reader's content service.
//
// It is strict, so that a wrong request shows: it unscrambles what must be scrambled, checks keys and tokens and
// refuses a path that is not exactly right. It knows nothing of sockets, and any thread may ask it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/geometry.h"

namespace zel::sim {

struct Chapter {
    int page = 1;
    std::string title;
};

struct Book {
    std::string bookcode = "B1";
    std::string title = "A Title";
    std::string author = "An Author";
    std::string publisher = "A Publisher";
    std::string year = "2020";
    int pages = 12;
    std::vector<Chapter> chapters;
    /// The PNG of page n, or of its thumbnail. If unset, the service answers with small plain sheets of 3 : 4.
    std::function<std::string(int n)> pageImage;
    std::function<std::string(int n)> thumbnailImage;
};

struct Loan {
    /// Which service accepts the code at checkout. The portal knows the loans of both.
    enum class Lender { Licence, ReaderApp };

    std::string code = "1001";
    Lender lender = Lender::Licence;
    Book book;
    std::chrono::seconds lasts = std::chrono::days(14);
    /// Converted pages are counted from the first status request on; 0 for a book that is ready.
    double pagesConvertedPerSecond = 0;
};

/// The alphabet and the three substitution tables that the portal shares with the app.
struct Cipher {
    std::string alphabet;
    std::array<std::string, 3> tables;
};

struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
};

class LendingService {
public:
    /// Under this path the content service gives the pages of every book that is lent.
    static constexpr const char* kContentPath = "/content/";

    LendingService(Cipher cipher, std::function<WallTime()> clock);
    ~LendingService();

    /// Starts the loan now. A loan with the same code is replaced.
    void lend(const Loan& loan);
    /// Ends the loan, as if it had been returned at the library.
    void endLoan(const std::string& code);
    bool onLoan(const std::string& code) const;

    /// `target` is the request's path as it was on the wire, still percent-encoded.
    Reply answer(const std::string& target);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A plain white PNG.
std::string plainSheet(int width, int height);

}  // namespace zel::sim
