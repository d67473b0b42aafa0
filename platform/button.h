// Buttons hold on to the finger that pressed them and act when it is lifted over them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/shapes.h"

namespace zel {

struct ButtonColors {
    Color fill;
    Color stroke;
    Color label;
};

struct ButtonStyle {
    Size size;
    double cornerRadius = 0;
    double strokeWidth = 0;
    TextStyle label;
    ButtonColors normal;
    ButtonColors pressed;
};

/// Centred on its position.
class Button : public Group {
public:
    using Action = std::function<void()>;

    /// A rounded rectangle with a label.
    Button(Scope& scope, Fonts& fonts, const std::string& label, const ButtonStyle& style, Action action);
    /// A picture, at its own size until it is resized.
    Button(Scope& scope, std::shared_ptr<const Picture> picture, Action action);

    Size size() const override { return face_->size(); }
    Rect ownBounds() const override { return face_->ownBounds(); }
    bool holdsFinger() const override { return true; }

private:
    void listen(Scope& scope, Action action);

    std::shared_ptr<Node> face_;
    std::function<void(bool pressed)> showPressed_ = [](bool) {};
    std::optional<int> finger_;
};

}  // namespace zel
