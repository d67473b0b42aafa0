// Borrowing by launch string: asks for the conversion status only when the patron says so, and registers nothing.
// No screen leads here yet.
#pragma once

#include "library/checkout_overlay.h"
#include "library/download_flow.h"
#include "library/proc_download.h"

namespace zel {

class LaunchFlow : public DownloadFlow {
public:
    LaunchFlow(Shell& shell, const Lending& lending, CheckoutOverlay& checkout);

    void show(Phase phase) override;
    /// Asks for the conversion status anew.
    void reload();
    /// Goes back to the bookshelf with the Checkout overlay open.
    void back();

private:
    void checkStatus(bool last) override;
    void takeBook(const Metadata& book) override;

    CheckoutOverlay& checkout_;
    LaunchFetchService service_;
};

}  // namespace zel
