// Places that the library's screens and overlays have in common.
#pragma once

#include <functional>
#include <memory>

#include "platform/button.h"
#include "shell/shell.h"

namespace zel {

// From the screen's edges to the buttons in its upper corners.
inline constexpr double gUp = 100;
inline constexpr double kCornerInset = 40;

inline constexpr Size kCloseButtonSize{75, 75};

/// All of the screen that the status bar and the navigation bar leave.
inline Rect belowNaviBar(const Shell& shell) {
    const Viewport& screen = shell.platform.viewport();
    return {screen.left(), screen.belowStatusBar() + shell.gNaviBar.getNaviBarHeight(), screen.right(),
            screen.bottom()};
}

/// At the screen's left edge, with its upper edge at `top`.
inline std::shared_ptr<Button> addCloseButton(Group& group, Platform& platform, Scope& scope, double top,
                                              Button::Action action) {
    auto button = group.add<Button>(scope, platform.artwork("button/b_no.png"), std::move(action));
    button->name = "Button_Close";
    button->resize(kCloseButtonSize);
    button->moveTo(Rect::at({platform.viewport().left() + kCornerInset, top}, kCloseButtonSize).center());
    return button;
}

}  // namespace zel
