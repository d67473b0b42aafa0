/*
 * Puts a yes-or-no question over the reader and runs the action that belongs to the answer. The
 * public methods choose the wording, the width and the actions, and ask() builds the whole dialog
 * in dialogGroup_. Both answers go through close(), which empties that group again and lowers
 * optionItemf_, a flag that belongs to the reading state and is only referred to here.
 */
#include "reader/questions.h"

namespace zel::reader {
namespace {

constexpr double kQuestionRise = 100;    // units above the screen's centre
constexpr double kQuestionWidth = 0.8;   // of the content's
constexpr double kCloseBookWidth = 0.9;  // likewise

}  // namespace

Questions::Questions(Platform& platform, Scope& scope, Group& parent, const Rect& betweenBars, bool& optionItemf)
    : platform_(platform),
      scope_(scope),
      betweenBars_(betweenBars),
      optionItemf_(optionItemf),
      dialogGroup_(parent.add<Group>()) {}

void Questions::closeBookConfirm(bool complete, double rise, Action yes) {
    if (exitf()) return;
    // Only this question raises the flag, which makes the reader block page touches; close()
    // lowers it after any question.
    optionItemf_ = true;
    ask(complete ? "Would you like to close the book ?"
                 : "The book download process not complete, would you like to close the book ?",
        rise, kCloseBookWidth, {"Yes", "Btn_LogoutConfirm", std::move(yes)}, nullptr);
}

void Questions::continueLoadConfirm(int percent, Action yes, Action no) {
    if (exitf()) return;
    ask("You have downloaded " + std::to_string(percent) + "% pages, do you like to continue the loading process?",
        kQuestionRise, kQuestionWidth, {"Yes", "Btn_confirm", std::move(yes)}, std::move(no));
}

void Questions::jumpLastPageConfirm(Action yes) {
    ask("Do you like to start reading from last viewed page ?", kQuestionRise, kQuestionWidth,
        {"Yes", "Btn_lastpageconfirm", std::move(yes)}, nullptr);
}

// The dialog is closed before the action runs, so an action that asks the next question does not
// have it cleared away. An empty action means that the answer just closes the dialog.
void Questions::ask(const std::string& text, double rise, double wrapShare, Choice yes, Action no) {
    const auto closeAnd = [this](Action action) {
        return [this, action = std::move(action)] {
            close();
            if (action) action();
        };
    };
    const Viewport& screen = platform_.viewport();
    // The order sets what lies on top: the dimmer first, then the shield, and the question with
    // its buttons last, so that these stay within reach.
    addDimmer(*dialogGroup_, screen);
    const auto shield = dialogGroup_->add<Box>(betweenBars_);  // or an open panel would take taps through the dimmer
    shield->visible = false;
    shield->touchableWhenInvisible = true;
    shield->blockTouches();
    addQuestion(*dialogGroup_, platform_, scope_,
                {.text = text,
                 .center = {screen.halfW, screen.halfH - rise},
                 .wrapWidth = wrapShare * screen.content().width,
                 .choices = {.left = {yes.label, yes.name, closeAnd(yes.action)},
                             .right = {"No", "Btn_LogoutCancel", closeAnd(std::move(no))},
                             .y = lowButtonsY(screen)}});
    dialogGroup_->toFront();
}

void Questions::close() {
    optionItemf_ = false;
    dialogGroup_->clear();
}

}  // namespace zel::reader
