// The reader's three modal questions. Touches still reach the bars beneath them, whose buttons must ask exitf().
#pragma once

#include <functional>
#include <memory>

#include "shell/dialogs.h"

namespace zel::reader {

class Questions {
public:
    using Action = std::function<void()>;

    Questions(Platform& platform, Scope& scope, Group& parent, const Rect& betweenBars, bool& optionItemf);

    bool exitf() const { return !dialogGroup_->children().empty(); }

    /// `rise` is how far above the screen's centre the question stands. Not while another question is open.
    void closeBookConfirm(bool complete, double rise, Action yes);
    /// Not while another question is open.
    void continueLoadConfirm(int percent, Action yes, Action no);
    void jumpLastPageConfirm(Action yes);

    /// Takes every question away unanswered.
    void close();

private:
    void ask(const std::string& text, double rise, double wrapShare, Choice yes, Action no);

    Platform& platform_;
    Scope& scope_;
    Rect betweenBars_;
    bool& optionItemf_;
    std::shared_ptr<Group> dialogGroup_;
};

}  // namespace zel::reader
