// What the lending services answer: the one place that reads and judges it. A body may hold anything at all.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "library/book_folder.h"
#include "shell/json.h"
#include "shell/store.h"

namespace zel {

inline constexpr int kMostPages = 100000;

// Each `read` gives nothing for a body that is no JSON array with a first element.

struct Verification {
    bool accepted = false;  ///< or, at a loan check, still on loan
    std::string loanEnd;    ///< in milliseconds since the epoch
    std::string ticket;
    std::string vanekey;

    static std::optional<Verification> read(const std::string& body);
};

struct ConvertStatus {
    std::optional<double> cvtpage;
    std::optional<double> allpage;
    std::string status;
    std::string message;

    static std::optional<ConvertStatus> read(const std::string& body);
    /// Whether enough pages are converted to start on the book.
    bool over() const;
    bool done() const { return status == "done"; }
    bool processing() const { return status == "processing"; }
    std::string describe() const;
};

struct Metadata {
    std::string bookcode;  ///< a plain name
    int pages = 0;         ///< from 1 to kMostPages
    BookIds ids;
    BookSummary summary;
    std::shared_ptr<const Json> record;  ///< all of it, for the profile

    /// Also nothing without a usable book code and page count.
    static std::optional<Metadata> read(const std::string& body);
    std::string describe() const;
};

/// Title, author, publisher and page count of a metadata answer or a loan record, which name the count differently.
BookSummary summaryOf(const Json& book, const std::string& pagesKey);

enum class Registration { Granted, Refused, Unsettled };
Registration judgeRegistration(const std::string& body);

enum class Standing { Running, Ended, NotUnderstood, Unreachable };
Standing judgeLoanCheck(Family family, const std::string& body);

enum class ReturnOutcome {
    Returned,
    Declined,
    Unreachable,
    NoVerifyKey,  ///< unreachable from the very first step of the licence family
};
ReturnOutcome judgeReturn(const std::string& body);

/// The start of a text that a server chose, short enough to lay out or to log.
std::string abridged(const std::string& text);

}  // namespace zel
