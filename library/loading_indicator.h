// The waiting animation in the middle of the screen, under the word "initializing...".
#pragma once

#include <memory>

#include "platform/shapes.h"
#include "shell/shell.h"

namespace zel {

class LoadingIndicator : public Group {
public:
    struct Style {
        double animationScale;
        double textSize;
        double smallScreenTextSize;
    };

    LoadingIndicator(const Shell& shell, const Style& style);

    void centerOn(const Viewport& screen);

private:
    std::shared_ptr<Animation> animation_;
    std::shared_ptr<Text> text_;
};

}  // namespace zel
