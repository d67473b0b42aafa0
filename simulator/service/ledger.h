// What the stand-in service remembers: its loans and the tokens and keys that it has handed out.
//
// Any thread may use either class. A Record is a snapshot, so that a page can be drawn without holding a lock.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "simulator/service/lending_service.h"

namespace zel::sim {

struct Record {
    Loan loan;
    std::string ticket;
    std::string vanekey;
    std::string pubid;
    std::string docid;
    WallTime end;
    bool returned = false;
    std::optional<WallTime> conversionStart;

    bool running(WallTime now) const { return !returned && now < end; }
    int convertedPages(WallTime now) const;
};

class Ledger {
public:
    void lend(const Loan& loan, WallTime now);
    void endLoan(const std::string& code);
    /// Only the first call for a loan counts.
    void startConversion(const std::string& code, WallTime now);

    std::optional<Record> byCode(const std::string& code) const;
    /// A book may be lent several times over, so a running loan is preferred to an ended one.
    std::optional<Record> find(const std::function<bool(const Record&)>& matches, WallTime now) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Record> records_;
    int loansMade_ = 0;
};

/// Opaque texts that stand for a loan for a few calls. Clients leave many unused, so only the newest are kept.
class Passes {
public:
    static constexpr size_t kMostKept = 1024;

    Passes(std::string prefix, int uses) : prefix_(std::move(prefix)), uses_(uses) {}

    std::string issue(const std::string& code);
    /// Spends one use and gives the loan's code.
    std::optional<std::string> redeem(const std::string& text);

private:
    struct Pass {
        std::string text;
        std::string code;
        int usesLeft = 0;
    };

    const std::string prefix_;
    const int uses_;
    std::mutex mutex_;
    std::deque<Pass> passes_;
    size_t issued_ = 0;
};

}  // namespace zel::sim
