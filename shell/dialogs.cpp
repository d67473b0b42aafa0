/*
 * Builds the app's own two-button questions inside a group that the caller supplies, and hands
 * error notices to the device. A Question is plain data: greyQuestion() fills one in for the grey
 * look, and addQuestion() draws its text and leaves the buttons to addChoices(). The dimmer is a
 * separate step, which ExitDialog takes before it adds the question.
 */
#include "shell/dialogs.h"

namespace zel {
namespace {

constexpr double kDimmerAlpha = 0.7;
// At the default width of 240 each button's inner edge is 20 from the centre line, leaving 40
// between them.
constexpr double kButtonOffset = 140;     // of each button's centre from the screen's
constexpr double kGreyQuestionRise = 50;  // above the centre, with the buttons as far below it

}  // namespace

Question greyQuestion(const Viewport& screen, std::string text, Choice left, Choice right) {
    // A copy in which only the normal state changes; size and pressed colours stay shared with the
    // other dialogs.
    ButtonStyle style = dialogButtonStyle;
    style.normal = {.fill = Color::grey(0.65), .stroke = Color::grey(0.55), .label = kWhite};
    return {.text = std::move(text),
            .center = {screen.halfW, screen.halfH - kGreyQuestionRise},
            .choices = {std::move(left), std::move(right), screen.halfH + kGreyQuestionRise, style}};
}

std::shared_ptr<Box> addDimmer(Group& group, const Viewport& screen) {
    return group.add<Box>(screen.screen(), Color::grey(0, kDimmerAlpha));
}

void addChoices(Group& group, Platform& platform, Scope& scope, const Choices& choices) {
    const auto add = [&](const Choice& choice, double offset) {
        const auto button = group.add<Button>(scope, platform.fonts, choice.label, choices.style, choice.action);
        button->name = choice.name;
        button->moveTo({platform.viewport().centerX() + offset, choices.y});
    };
    add(choices.left, -kButtonOffset);
    add(choices.right, kButtonOffset);
}

void addQuestion(Group& group, Platform& platform, Scope& scope, const Question& question) {
    const TextStyle style{.size = question.size, .bold = true, .width = question.wrapWidth, .align = Align::Center};
    group.add<Text>(platform.fonts, question.text, style)->moveTo(question.center);
    addChoices(group, platform, scope, question.choices);
}

void networkErrorAlert(Device& device) {
    device.showAlert({"Network Error !!", "Please make sure internet connected and try again", {"OK"}}, nullptr);
}

void checkoutErrorAlert(Device& device) {
    device.showAlert({"Checkout code Error !!", "Checkout code expired and try again", {"OK"}}, nullptr);
}

}  // namespace zel
