// Follows the profile from one write to the next, and lets nothing vanish from it that the patron did not remove.
#pragma once

#include <map>
#include <set>
#include <string>

#include "tests/soak/borrower.h"

namespace zel::soak {

class ProfileWatch {
public:
    /// What the event that is about to happen may remove.
    struct Leave {
        bool endedLoan = false;
        std::set<int> bookmarks;  ///< one of these, from the open book
    };

    ProfileWatch(Borrower& host, Tally& tally);

    /// Compares the profile with what it was at the last call.
    void requireNothingLost(const Leave& leave);
    /// From now on the book's loan may be marked as ended, even while the service says that it runs.
    void excuse(const std::string& bookcode) { mayEnd_.insert(bookcode); }

private:
    struct Loan {
        bool ended = false;
        std::set<int> bookmarks;
    };

    std::map<std::string, Loan> readLoans() const;
    void compare(const std::string& bookcode, const Loan& before, const Loan& now, const Leave& leave);

    Borrower& host_;
    Tally& tally_;
    bool written_ = true;
    std::map<std::string, Loan> loans_;
    std::set<std::string> granted_;  ///< as opposed to recorded while the device was being registered
    std::set<std::string> mayEnd_;
};

}  // namespace zel::soak
