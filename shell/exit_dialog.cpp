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
    addQuestion(*exitDialogGroup_, platform_, scope_,
                {.text = "Would you like to close the App ?",
                 .center = {screen.halfW, screen.halfH - 50},
                 .choices = {.left = {"Yes", "Btn_Exit", [this] { platform_.device.exit(); }},
                             .right = {"No", "Btn_LogoutCancel", stay},
                             .y = screen.halfH + 50,
                             .style = kGreyButtonStyle}});
    exitDialogGroup_->toFront();
}

void ExitDialog::close() {
    scope_.cancel();
    exitDialogGroup_->clear();
}

}  // namespace zel
