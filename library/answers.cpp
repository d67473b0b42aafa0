/*
 * Turns the raw bodies of server answers into typed values and verdicts. The three read functions
 * share one way in, firstElement, and then pick fields by name, while the judge functions compare
 * whole bodies with fixed words. Texts meant for display or logs are shortened, but tickets, keys
 * and ids are kept whole, since a cut one would no longer match.
 */
#include "library/answers.h"

#include <nlohmann/json.hpp>

#include "shell/text.h"

namespace zel {
namespace {

constexpr double kEnoughConvertedPages = 20;
constexpr std::size_t kLongestText = 2000;  // bytes; more than any screen has room for

std::shared_ptr<const Json> firstElement(const std::string& body) {
    auto answer = decodeJSON(body);
    // An empty array and one that starts with null count as no answer, just like a body that is no
    // JSON.
    if (!answer || !answer->is_array() || answer->empty() || answer->front().is_null()) return nullptr;
    return std::make_shared<const Json>(std::move(answer->front()));
}

std::string countText(std::optional<double> count) {
    return count ? encodeJSON(*count) : "?";
}

}  // namespace

std::optional<Verification> Verification::read(const std::string& body) {
    const auto answer = firstElement(body);
    if (!answer) return std::nullopt;
    return Verification{.accepted = textField(*answer, "status") == "success",
                        .loanEnd = textField(*answer, "message"),
                        .ticket = textField(*answer, "ticket"),
                        .vanekey = textField(*answer, "vanekey")};
}

std::optional<ConvertStatus> ConvertStatus::read(const std::string& body) {
    const auto answer = firstElement(body);
    if (!answer) return std::nullopt;
    return ConvertStatus{.cvtpage = numberField(*answer, "cvtpage"),
                         .allpage = numberField(*answer, "allpage"),
                         .status = abridged(textField(*answer, "status")),
                         .message = abridged(textField(*answer, "message"))};
}

// 5 of 5 pages is enough, and so is 20 of 300, but not 19 of 300. Two absent counts compare equal
// as well, so an answer without either is over too.
bool ConvertStatus::over() const {
    return cvtpage == allpage || cvtpage.value_or(0) >= kEnoughConvertedPages;
}

std::string ConvertStatus::describe() const {
    return countText(cvtpage) + " of " + countText(allpage) + " pages, " + status + ", " + message;
}

std::optional<Metadata> Metadata::read(const std::string& body) {
    const auto answer = firstElement(body);
    if (!answer) return std::nullopt;
    const std::string bookcode = textField(*answer, "bookcode");
    // The count is read as text. One that is no whole number becomes 0, which the range check
    // below turns away.
    const int pages = toWholeNumber(textField(*answer, "pages")).value_or(0);
    // The book code goes on to name folders on disk, so anything but a plain name is refused here.
    // 100000 pages still pass, 100001 do not.
    if (!isPlainName(bookcode) || pages < 1 || pages > kMostPages) return std::nullopt;
    return Metadata{.bookcode = bookcode,
                    .pages = pages,
                    .ids = {.docid = textField(*answer, "docid"), .pubid = textField(*answer, "pubid")},
                    .summary = summaryOf(*answer, "pages"),
                    .record = answer};
}

std::string Metadata::describe() const {
    std::string text = std::to_string(pages) + " pages";
    // Reads the record and not the fields above, so the record must be set, as read leaves it.
    for (const char* key : {"bookcode", "title", "author", "publisher", "year", "message"}) {
        text += ", " + abridged(textField(*record, key));
    }
    return text;
}

BookSummary summaryOf(const Json& book, const std::string& pagesKey) {
    return {.title = abridged(textField(book, "title")),
            .author = abridged(textField(book, "author")),
            .publisher = abridged(textField(book, "publisher")),
            .page = abridged(textField(book, pagesKey))};
}

Registration judgeRegistration(const std::string& body) {
    // The match is exact: even a line break after the word leaves the registration unsettled.
    if (body == "ok") return Registration::Granted;
    return body == "fail" ? Registration::Refused : Registration::Unsettled;
}

Standing judgeLoanCheck(Family family, const std::string& body) {
    if (family == Family::Licence) {
        // For this family, true means that the loan is over. Any other valid JSON, such as false,
        // leaves it running, and a body that cannot be decoded never ends a loan.
        if (body == "true") return Standing::Ended;
        return decodeJSON(body) ? Standing::Running : Standing::NotUnderstood;
    }
    const auto verification = Verification::read(body);
    if (!verification) return Standing::NotUnderstood;
    return verification->accepted ? Standing::Running : Standing::Ended;
}

ReturnOutcome judgeReturn(const std::string& body) {
    return body == "ok" ? ReturnOutcome::Returned : ReturnOutcome::Declined;
}

std::string abridged(const std::string& text) {
    if (text.size() <= kLongestText) return text;
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    // Steps back from the limit while the first byte to be dropped is the inside of a UTF-8
    // character, so none is split. With a three-byte character at bytes 1999 to 2001, the cut
    // moves from 2000 to 1999.
    std::size_t end = kLongestText;
    while (end > 0 && continuesCharacter(text[end])) --end;
    return text.substr(0, end);
}

}  // namespace zel
