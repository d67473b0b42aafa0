/*
 * Leads a launch string through parsing, conversion status and metadata to the loan record and the
 * download. Each step starts from the answer to the one before.
 */
#include "library/launch_flow.h"

#include "shell/scene_names.h"

namespace zel {

LaunchFlow::LaunchFlow(Shell& shell, const Lending& lending, CheckoutOverlay& checkout)
    : DownloadFlow(shell, service_, kLaunchDownloadScene), checkout_(checkout), service_(shell, lending) {}

void LaunchFlow::show(Phase phase) {
    if (phase != Phase::Will) return;
    // A rotation during the download shows the flow again; parsing and asking anew would start the
    // loan over.
    if (service_.getisDownloading()) return service_.changeDir();
    if (!service_.jsonParse(shell_.store.loan.gUrl)) return giveUp();
    progress_.statusShown = true;  // for its buttons
    askStatus();
}

void LaunchFlow::reload() {
    // Saved across drop, so that the old message can stand until a new answer comes.
    std::string status = progress_.status;
    drop();
    progress_.status = std::move(status);
    askStatus();
}

void LaunchFlow::back() {
    checkout_.openWide();
    giveUp();
}

void LaunchFlow::checkStatus(bool last) {
    const auto& answer = service_.getJSON_convertstatus();
    if (answer && answer->done()) askMetadata();
    if (answer && answer->processing()) showStatus("Book is transferring.");
    // Without an answer the text already shown is kept.
    if (last) showStatus(answer ? answer->message : progress_.status);
}

void LaunchFlow::takeBook(const Metadata& book) {
    recordLoan(book);
    downloadBook(book);
}

}  // namespace zel
