// Gives loans back early and tells the patron how it went. It outlives the bookshelf, so that turning the device or
// opening another book does not lose a return half-way. It marks nothing: the next loan check finds the loan ended.
#pragma once

#include <string>

#include "library/lending.h"
#include "shell/shell.h"

namespace zel {

class Returns {
public:
    Returns(Shell& shell, const Lending& lending) : shell_(shell), lending_(lending) {}

    void returnBook(const BookLoan& loan);
    Signal<ReturnOutcome> answered;

private:
    void onReturnAnswer(ReturnOutcome outcome) const;

    Shell& shell_;
    const Lending& lending_;
    Scope scope_{shell_.platform.loop};
};

}  // namespace zel
