// A book's particulars and what can be done with it, over the whole screen. Return and Delete ask first.
// The panel closes before it calls an action.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "library/checkout_overlay.h"
#include "library/loan_records.h"
#include "shell/dialogs.h"
#include "shell/shell.h"

namespace zel {

// Keeps references to the shell, its platform and the checkout overlay, so all of these must
// outlive the panel.
class BookPanel {
public:
    using Action = std::function<void(const ShelfBook&)>;
    // What the buttons lead to. Each is called through closeAnd(), with a copy of the book made
    // when the button was built.
    struct Actions {
        Action read;
        Action giveBack;
        Action moreInfo;
        Action remove;
    };

    BookPanel(Shell& shell, const CheckoutOverlay& checkout, Actions actions);
    // The group hangs from the stage's root, not from a shelf node, so it has to be taken off
    // here.
    ~BookPanel() { shelfPanelGroup_->remove(); }

    void ShowMessage(const ShelfBook& book);
    void close();

private:
    // Holds bare pointers. Both callers pass string literals, which last for the whole run.
    struct Confirmation {
        const char* question;
        const char* yesName;
        const char* cancelName;
    };

    void startAfresh();
    void addParticulars(const ShelfBook& book, double lowestY);
    std::shared_ptr<Text> addLine(Group& column, const std::string& text, const TextStyle& style, double top);
    double addParagraph(Group& column, const std::string& text, double size, double top, double tallest);
    double addLoanButtons(const ShelfBook& book);
    double addReturnedButtons(const ShelfBook& book);
    void confirm(const ShelfBook& book, const Confirmation& confirmation, const Action& action);
    std::function<void()> closeAnd(const Action& action, const ShelfBook& book);
    double shelfHeight() const;

    Shell& shell_;
    Platform& platform_;
    const CheckoutOverlay& checkout_;
    Actions actions_;
    std::shared_ptr<Group> shelfPanelGroup_;
    // Holds the buttons' handlers; close() cancels it with every redraw.
    Scope scope_;
};

}  // namespace zel
