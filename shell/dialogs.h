// The questions that the app draws itself, and the alerts it leaves to the device.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/platform.h"

namespace zel {

inline constexpr ButtonStyle dialogButtonStyle{
    .size = {240, 80},
    .cornerRadius = 9,
    .strokeWidth = 2,
    .label = {.size = 40, .bold = true},
    .normal = {.fill = kWhite, .stroke = Color::grey(0.55), .label = kBlack},
    .pressed = {.fill = Color::grey(0.65, 0.4), .stroke = Color::grey(0.35), .label = kWhite},
};

struct Choice {
    std::string label;
    std::string name;
    std::function<void()> action;
};

/// Two buttons side by side about the screen's centre line.
struct Choices {
    Choice left;
    Choice right;
    double y = 0;
    ButtonStyle style = dialogButtonStyle;
};

struct Question {
    std::string text;
    Point center;
    double size = 40;
    double wrapWidth = 0;
    Choices choices;
};

/// Where the buttons of most questions stand: one button's height above the content's bottom edge.
constexpr double lowButtonsY(const Viewport& screen) {
    return 2 * screen.halfH - dialogButtonStyle.size.height;
}

/// A short question in the middle of the screen, with grey buttons close below it.
Question greyQuestion(const Viewport& screen, std::string text, Choice left, Choice right);

/// Darkens the whole screen. It lets touches through unless it is told to block them.
std::shared_ptr<Box> addDimmer(Group& group, const Viewport& screen);
void addChoices(Group& group, Platform& platform, Scope& scope, const Choices& choices);
/// The text and its buttons, without a dimmer.
void addQuestion(Group& group, Platform& platform, Scope& scope, const Question& question);

void networkErrorAlert(Device& device);
void checkoutErrorAlert(Device& device);

}  // namespace zel
