/*
 * Sends a return request with the last typed code beside the loan's own, shows an alert to suit
 * the outcome and then passes the outcome to the listeners of `answered`. A declined return shows
 * no alert but is still passed on.
 */
#include "library/returns.h"

#include "shell/dialogs.h"

namespace zel {
namespace {

void returnBookAlert(Device& device) {
    device.showAlert({"Return Book !!", "The book was successfully returned. ", {"OK"}}, nullptr);
}

}  // namespace

void Returns::returnBook(const BookLoan& loan) {
    lending_.returnBook(scope_, loan, shell_.store.loan.gCode,
                        [this](ReturnOutcome outcome) { onReturnAnswer(outcome); });
}

void Returns::onReturnAnswer(ReturnOutcome outcome) const {
    switch (outcome) {
        case ReturnOutcome::Returned: returnBookAlert(shell_.platform.device); break;
        case ReturnOutcome::Declined: break;
        case ReturnOutcome::Unreachable:
        case ReturnOutcome::NoVerifyKey: networkErrorAlert(shell_.platform.device); break;
    }
    answered.send(outcome);
}

}  // namespace zel
