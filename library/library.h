// Borrowing and the bookshelf: adds their scenes to the app and owns what outlives a screen.
// The scenes refer to it, so they must be cleared before it goes.
#pragma once

#include "library/checkout_overlay.h"
#include "library/code_flow.h"
#include "library/launch_flow.h"
#include "library/lending.h"
#include "library/returns.h"
#include "shell/shell.h"

namespace zel {

class Library {
public:
    explicit Library(Shell& shell);

    CheckoutHooks& checkout() { return checkout_; }
    const Lending& lending() const { return lending_; }

private:
    void borrow(const NewLoan& loan);

    Lending lending_;
    CheckoutOverlay checkout_;
    Returns returns_;
    CodeFlow codeFlow_;
    LaunchFlow launchFlow_;
};

}  // namespace zel
