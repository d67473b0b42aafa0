/*
 * Draws the question about closing the app into a group of its own, which counts as open while it
 * has children. Each showing first clears the last. "No" also resets the shared optionItemf, while
 * "Yes" leaves through the device.
 */
#include "shell/exit_dialog.h"

#include "shell/dialogs.h"

namespace zel {

ExitDialog::ExitDialog(Platform& platform, ReadingState& reading)
    : platform_(platform),
      reading_(reading),
      exitDialogGroup_(platform.stage.root().add<Group>()),
      scope_(platform.loop) {}

void ExitDialog::showExitDialog() {
    close();
    const Viewport& screen = platform_.viewport();
    const auto stay = [this] {
        reading_.optionItemf = false;
        close();
    };
    addDimmer(*exitDialogGroup_, screen);
    addQuestion(
        *exitDialogGroup_, platform_, scope_,
        greyQuestion(screen, "Would you like to close the App ?",
                     {"Yes", "Btn_Exit", [this] { platform_.device.exit(); }}, {"No", "Btn_LogoutCancel", stay}));
    exitDialogGroup_->toFront();
}

void ExitDialog::close() {
    scope_.cancel();
    exitDialogGroup_->clear();
}

}  // namespace zel
