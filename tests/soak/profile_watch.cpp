/*
 * Notes writes to the profile as they happen and compares the loans before and after when asked. A
 * hook on the host's file operations marks the profile as written and collects the books whose
 * loan was granted. requireNothingLost() then reads the profile anew, holds it against the loans
 * kept from the last call, and throws if a loan or bookmark went without leave. Without a write in
 * between it returns at once.
 */
#include "tests/soak/profile_watch.h"

#include <nlohmann/json.hpp>

#include "shell/text.h"

namespace zel::soak {

ProfileWatch::ProfileWatch(Borrower& host, Tally& tally) : host_(host), tally_(tally) {
    // The hook is there to watch: it returns false on every path, so it makes no operation fail.
    host.files.fails = [this](const std::string& operation, const Path& path) {
        if (operation == "read") return false;
        if (path.filename() == "bookprofile.txt") written_ = true;
        // The code is the first thing stored of a granted loan; one from a launch string has only its pages.
        const bool grants = path.filename() == "six.txt" || path.filename() == "1.png";
        // Only files directly in a book's folder count: for "B1/six.txt" under the documents
        // folder, "B1" is noted.
        if (operation == "write" && grants && path.parent_path().parent_path() == host_.documents()) {
            granted_.insert(path.parent_path().filename());
        }
        return false;
    };
}

std::map<std::string, ProfileWatch::Loan> ProfileWatch::readLoans() const {
    // A missing file is read as empty text. That, like broken JSON, parses to a discarded value
    // instead of throwing, and so fails the check below.
    const Json profile = Json::parse(host_.read("bookprofile.txt").value_or(""), nullptr, false);
    require(profile.is_array() && !profile.empty(), "the profile does not decode");
    std::map<std::string, Loan> loans;
    for (const Json& record : profile) {
        Loan loan{.ended = record.at("expired") == "true"};
        for (const std::string& piece : split(textField(record, "bookmark"), ',')) {
            if (const auto page = toWholeNumber(piece)) loan.bookmarks.insert(*page);
        }
        require(loans.emplace(record.at("bookcode"), loan).second, "the profile has a book twice");
    }
    return loans;
}

void ProfileWatch::requireNothingLost(const Leave& leave) {
    // The flag starts out true, so the first call reads the profile and has no earlier loans to
    // compare.
    if (!std::exchange(written_, false)) return;
    const auto before = std::exchange(loans_, readLoans());
    int deleted = 0;
    for (const auto& [bookcode, loan] : before) {
        // erase() both asks whether the loan was granted and forgets it, so a later loan of the
        // book must be granted anew. A vanished book that was never granted is passed over.
        // Otherwise the loan must have been marked as ended before, and one call allows one
        // deletion.
        if (loans_.contains(bookcode)) {
            compare(bookcode, loan, loans_.at(bookcode), leave);
        } else if (granted_.erase(bookcode) > 0) {
            require(leave.endedLoan && loan.ended && ++deleted == 1, "the loan of " + bookcode + " is lost");
            ++tally_["monkey: loans deleted"];
        }
    }
    for (const auto& [bookcode, loan] : loans_) tally_["monkey: loans recorded"] += before.contains(bookcode) ? 0 : 1;
}

void ProfileWatch::compare(const std::string& bookcode, const Loan& before, const Loan& now, const Leave& leave) {
    if (now.ended && !before.ended && granted_.contains(bookcode)) {
        // An ended mark is accepted if the book was excused or the service no longer has it on
        // loan.
        require(mayEnd_.contains(bookcode) || !host_.service.onLoan(codeOf(bookcode)),
                "the running loan of " + bookcode + " was ended");
        ++tally_["monkey: loans ended"];
    }
    int removed = 0;
    for (const int page : before.bookmarks) {
        if (now.bookmarks.contains(page)) continue;
        // The counter is raised last, after the other conditions hold, so a second missing
        // bookmark fails even if the leave names it.
        require(bookcode == host_.store().reading.choice_bookcode && leave.bookmarks.contains(page) && ++removed == 1,
                "the bookmark on page " + std::to_string(page) + " of " + bookcode + " is lost");
        ++tally_["monkey: bookmarks removed"];
    }
    if (now.bookmarks.size() > before.bookmarks.size()) ++tally_["monkey: bookmarks set"];
}

}  // namespace zel::soak
