// The home screen, in both layouts. Each time it is shown it checks the loans, and only then draws their covers.
// A check's answers are dropped once the screen is left.
#pragma once

#include "library/book_panel.h"
#include "library/checkout_overlay.h"
#include "library/cover_grid.h"
#include "library/loan_check.h"
#include "library/loan_records.h"
#include "library/returns.h"
#include "platform/scenes.h"

namespace zel {

class Bookshelf : public Scene {
public:
    Bookshelf(Shell& shell, const Lending& lending, CheckoutOverlay& checkout, Returns& returns);

    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void showBooks();
    void onReturnAnswer(ReturnOutcome outcome);

    void read(const ShelfBook& book);
    void giveBack(const ShelfBook& book);
    void moreInfo(const ShelfBook& book);
    void remove(const ShelfBook& book);
    Family familyOf(const ShelfBook& book);

    Shell& shell_;
    const Lending& lending_;
    CheckoutOverlay& checkout_;
    Returns& returns_;
    ShelfRecords records_{shell_};
    LoanCheck check_{shell_, lending_, records_, [this] { showBooks(); }};
    CoverGrid grid_{shell_, *view, [this](const ShelfBook& book) { panel_.ShowMessage(book); }};
    BookPanel panel_;
    Scope whileShown_{shell_.platform.loop};
};

}  // namespace zel
