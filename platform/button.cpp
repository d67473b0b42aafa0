#include "platform/button.h"

namespace zel {

Button::Button(Scope& scope, Fonts& fonts, const std::string& label, const ButtonStyle& style, Action action) {
    auto box = add<Box>(style.size);
    box->cornerRadius = style.cornerRadius;
    box->strokeWidth = style.strokeWidth;
    face_ = box;
    showPressed_ = [box, text = add<Text>(fonts, label, style.label), style](bool pressed) {
        const ButtonColors& colors = pressed ? style.pressed : style.normal;
        box->fill = colors.fill;
        box->stroke = colors.stroke;
        text->color = colors.label;
    };
    showPressed_(false);
    listen(scope, std::move(action));
}

Button::Button(Scope& scope, std::shared_ptr<const Picture> picture, Action action)
    : face_(add<Image>(std::move(picture))) {
    listen(scope, std::move(action));
}

void Button::listen(Scope& scope, Action action) {
    onTouch(scope, [this, action = std::move(action)](const Touch& event) {
        if (event.began() && !finger_) finger_ = event.id;
        if (finger_ != event.id) return true;

        const bool over = bounds().contains(event.at);
        showPressed_(over && !event.lifted());
        if (event.lifted()) finger_.reset();
        if (event.ended() && over) action();
        return true;
    });
}

}  // namespace zel
