/*
 * Keeps loans by their code, and short-lived passes that lead back to a code. Lending writes a
 * Record, later calls mark it as returned or converting, and lookups hand out copies, so a
 * caller's Record does not follow later changes.
 */
#include "simulator/service/ledger.h"

#include <algorithm>

namespace zel::sim {
namespace {

/// Looks like a real service's id, is the same for the same seed, and needs no escaping.
std::string opaque(const std::string& prefix, const std::string& seed) {
    // std::hash promises equal results within one run of the program alone, so these ids are not
    // for storing.
    return prefix + "-" + std::to_string(std::hash<std::string>{}(prefix + seed));
}

}  // namespace

int Record::convertedPages(WallTime now) const {
    if (loan.pagesConvertedPerSecond <= 0) return loan.book.pages;
    // Before the conversion starts no time has been spent, so the count is 0. At half a page per
    // second, 5 seconds give 2.5, which is cut to 2 pages.
    const std::chrono::duration<double> spent = now - conversionStart.value_or(now);
    // Clamping before the cast keeps a long wait from overflowing the int.
    return static_cast<int>(std::clamp<double>(spent.count() * loan.pagesConvertedPerSecond, 0, loan.book.pages));
}

void Ledger::lend(const Loan& loan, WallTime now) {
    const std::lock_guard lock(mutex_);
    // The serial gives a repeated loan a new ticket and key, while the publisher and document ids
    // stay the same for the same book.
    const std::string serial = std::to_string(++loansMade_);
    records_[loan.code] = {.loan = loan,
                           .ticket = opaque("ticket", serial),
                           .vanekey = opaque("vane", serial),
                           .pubid = opaque("pub", loan.book.publisher),
                           .docid = opaque("doc", loan.book.bookcode),
                           .end = now + loan.lasts};
}

void Ledger::endLoan(const std::string& code) {
    const std::lock_guard lock(mutex_);
    // The record is kept, since a returned loan can still be asked about.
    if (const auto found = records_.find(code); found != records_.end()) found->second.returned = true;
}

void Ledger::startConversion(const std::string& code, WallTime now) {
    const std::lock_guard lock(mutex_);
    const auto found = records_.find(code);
    if (found != records_.end() && !found->second.conversionStart) found->second.conversionStart = now;
}

std::optional<Record> Ledger::byCode(const std::string& code) const {
    const std::lock_guard lock(mutex_);
    const auto found = records_.find(code);
    if (found == records_.end()) return std::nullopt;
    return found->second;
}

std::optional<Record> Ledger::find(const std::function<bool(const Record&)>& matches, WallTime now) const {
    const std::lock_guard lock(mutex_);
    std::optional<Record> ended;
    for (const auto& [code, record] : records_) {
        // The predicate runs under the lock, so it must not call this ledger.
        if (!matches(record)) continue;
        if (record.running(now)) return record;
        ended = record;
    }
    return ended;
}

std::string Passes::issue(const std::string& code) {
    const std::lock_guard lock(mutex_);
    // Passes are added one at a time, so a test for equality is enough to hold the limit.
    if (passes_.size() == kMostKept) passes_.pop_front();
    passes_.push_back({opaque(prefix_, std::to_string(++issued_)), code, uses_});
    return passes_.back().text;
}

std::optional<std::string> Passes::redeem(const std::string& text) {
    const std::lock_guard lock(mutex_);
    const auto pass = std::ranges::find(passes_, text, &Pass::text);
    if (pass == passes_.end()) return std::nullopt;
    // Copied out first, because erase() destroys the pass.
    std::string code = pass->code;
    if (--pass->usesLeft == 0) passes_.erase(pass);
    return code;
}

}  // namespace zel::sim
