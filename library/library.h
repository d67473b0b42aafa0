// Borrowing and the bookshelf: adds their scenes to the app and owns what outlives a screen.
#pragma once

#include "library/lending.h"
#include "shell/shell.h"

namespace zel {

class Library : private CheckoutHooks {
public:
    explicit Library(Shell& shell)
        : lending_(shell.platform, shell.settings, shell.scrambler, shell.store.loan.gDeviceID) {}

    CheckoutHooks& checkout() { return *this; }
    const Lending& lending() const { return lending_; }

private:
    void open() override {}
    void recenter() override {}

    Lending lending_;
};

}  // namespace zel
