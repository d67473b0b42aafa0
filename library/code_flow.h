// Borrowing by access code: polls until the book is converted, and registers the device before the first download.
#pragma once

#include "library/checkout_overlay.h"
#include "library/download_flow.h"
#include "library/proc_download_number.h"

namespace zel {

class CodeFlow : public DownloadFlow {
public:
    CodeFlow(Shell& shell, const Lending& lending, CheckoutOverlay& checkout);

    /// Goes to the download screen with this loan, in place of any that is under way. It starts when that is shown.
    void borrow(const NewLoan& loan);
    void show(Phase phase) override;

private:
    void Button_Yes() { askStatus(); }
    void checkStatus(bool last) override;
    void armRepoll();
    void repoll();

    void takeBook(const Metadata& book) override;
    void finishBook(const Metadata& book, bool opening) override;

    const Lending& lending_;
    CheckoutOverlay& checkout_;
    CodeFetchService service_;
    bool ready_ = false;  ///< a loan waits for its screen
    Millis lastPoll_{0};
    FrameListener repolling_{scope_, [this] { repoll(); }};
};

}  // namespace zel
