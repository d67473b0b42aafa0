// The back key's question outside the book reader. It stays above any change of screen beneath it.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "shell/store.h"

namespace zel {

class ExitDialog {
public:
    ExitDialog(Platform& platform, ReadingState& reading);
    ~ExitDialog() { exitDialogGroup_->remove(); }

    bool exitf() const { return !exitDialogGroup_->children().empty(); }
    /// Draws it for the screen as it is now, in place of any that is shown.
    void showExitDialog();

private:
    void close();

    Platform& platform_;
    ReadingState& reading_;
    std::shared_ptr<Group> exitDialogGroup_;
    Scope scope_;
};

}  // namespace zel
