// Asks the services about each loan on the shelf in turn and marks those that have ended. When the services cannot
// be reached, the device's clock decides instead.
#pragma once

#include <functional>

#include "library/lending.h"
#include "library/loan_records.h"

namespace zel {

class LoanCheck {
public:
    /// `finished` runs when the records are marked and arranged; for an empty shelf, before start returns.
    LoanCheck(Shell& shell, const Lending& lending, ShelfRecords& records, std::function<void()> finished)
        : shell_(shell), lending_(lending), records_(records), finished_(std::move(finished)) {}

    /// From the first record, in place of any check under way.
    void start();
    void stop() { scope_.cancel(); }
    void finishByClock();

private:
    void getbookparameter(std::size_t checkNum);
    void onCheckAnswer(std::size_t checkNum, Standing standing);
    Family chooseFamily(const BookFolder& folder) const;
    void finish();

    Shell& shell_;
    const Lending& lending_;
    ShelfRecords& records_;
    std::function<void()> finished_;
    Scope scope_{shell_.platform.loop};
};

}  // namespace zel
