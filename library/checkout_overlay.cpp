/*
 * Lets a patron enter an access code and has it verified. The fixed parts are built once and
 * hidden; open() and openWide() add a text field and show the group, and close() takes the field
 * away again. A typed or scanned code goes through submit() and verify() to onVerifyAnswer(),
 * which tries the second family after a refusal by the first. Only an accepted code reaches the
 * accepted_ callback. The flag waitf_ keeps the confirm button from sending twice, and is released
 * when an attempt fails or the overlay is shown again.
 */
#include "library/checkout_overlay.h"

#include "library/layout.h"
#include "shell/dialogs.h"

namespace zel {
namespace {

constexpr Size kMaskSize{4000, 4000};  // covers any screen, however it is turned
constexpr Color kMaskColor = Color::grey(0, 0.7);
constexpr Size kTitleBox{600, 150};
// Offsets from the group's origin, which show() puts at the screen's centre. The line thus lies at
// -280 and reaches 600 / 2 + 60 = 360 to each side, and the label lies at -180.
constexpr double kTitleY = -300;
constexpr double kLineY = kTitleY + 20;
constexpr double kLineReach = kTitleBox.width / 2 + 60;
constexpr double kLabelY = kLineY + 100;
constexpr Size kIconSize{100, 100};  // until the first field gives its height
constexpr double kButtonGap = 10;    // between the field and the confirm button
constexpr double kRowGap = 60;
constexpr double kLowestIconY = 340;  // keeps the QR-code button on a landscape screen

/// What depends on the screen-size class.
struct Metrics {
    double titleSize;
    double fieldHeight;
    double wideFieldHeight;
    double wideFieldY;
};

Metrics metricsFor(int sizeClass) {
    if (sizeClass < 7) return {.titleSize = 68, .fieldHeight = 90, .wideFieldHeight = 100, .wideFieldY = 20};
    if (sizeClass == 7) return {.titleSize = 75, .fieldHeight = 70, .wideFieldHeight = 80, .wideFieldY = 15};
    return {.titleSize = 75, .fieldHeight = 60, .wideFieldHeight = 60, .wideFieldY = 0};
}

}  // namespace

CheckoutOverlay::CheckoutOverlay(Shell& shell, const Lending& lending, std::function<void(const NewLoan&)> accepted)
    : shell_(shell),
      platform_(shell.platform),
      lending_(lending),
      accepted_(std::move(accepted)),
      gInputGroup_(platform_.stage.root().add<Group>()),
      scope_(platform_.loop) {
    buildCheckoutOverlay();
    // Starts hidden. There is no field yet, which close() allows for.
    close();
}

CheckoutOverlay::~CheckoutOverlay() {
    gInputGroup_->remove();
    // The close button hangs from the stage's root, not from the group, and needs its own removal.
    gNoBtn_->remove();
}

void CheckoutOverlay::buildCheckoutOverlay() {
    Group& group = *gInputGroup_;
    const double titleSize = metricsFor(shell_.gSystem.calculateSize()).titleSize;

    const auto mask = group.add<Box>(kMaskSize, kMaskColor);
    mask->name = "checkoutMask";
    mask->blockTouches();

    const TextStyle titleStyle{
        .size = titleSize, .bold = true, .width = kTitleBox.width, .height = kTitleBox.height, .align = Align::Center};
    group.add<Text>(platform_.fonts, "Checkout", titleStyle)->y = kTitleY;

    yesButton_ = addIcon(group, "yes_btn", "button/b_yes.png", [this] { onCheckoutYesTouch(); });
    yesButton_->resize(kIconSize);
    qrcodeIcon_ = addIcon(group, "qrcodeIcon", "button/qrcode_icon.png", [this] { onQRCodeIconTouch(); });

    group.add<Line>(std::vector<Point>{{-kLineReach, kLineY}, {kLineReach, kLineY}}, 2);
    codeLabel_ =
        group.add<Text>(platform_.fonts, "Enter Authorization Code", TextStyle{.size = titleSize - 30, .bold = true});
    codeLabel_->y = kLabelY;
    orLabel_ = group.add<Text>(platform_.fonts, "or", TextStyle{.size = titleSize - 10, .bold = true});

    // Kept outside the group, so that it can sit in the screen's corner and stay hidden in
    // openWide() while the group is shown.
    gNoBtn_ = addIcon(platform_.stage.root(), "gNoBtn", "button/b_no.png", [this] { close(); });
    gNoBtn_->resize(kIconSize);
    gNoBtn_->anchorAt(0, 0);
}

std::shared_ptr<Image> CheckoutOverlay::addIcon(Group& group, const std::string& name, const std::string& picture,
                                                std::function<void()> released) {
    auto icon = group.add<Image>(platform_.artwork(picture));
    icon->name = name;
    icon->onRelease(scope_, std::move(released));
    return icon;
}

void CheckoutOverlay::open() {
    const double height = metricsFor(shell_.gSystem.calculateSize()).fieldHeight;
    const double gInputWidth = codeLabel_->width();
    // Sets the field's top edge on the label's foot. A label 40 high at -180 and a field 90 high
    // give -180 + 65 = -115.
    addField({gInputWidth, height}, codeLabel_->y + (codeLabel_->height() + height) / 2);
    show();
    gNoBtn_->visible = true;
    placeCloseButton(gUp);
}

void CheckoutOverlay::openWide() {
    const Metrics metrics = metricsFor(shell_.gSystem.calculateSize());
    addField({kTitleBox.width, metrics.wideFieldHeight}, metrics.wideFieldY);
    show();
}

/// Unless there is one; the buttons make room for it.
void CheckoutOverlay::addField(Size size, double y) {
    // Opening an open overlay keeps the field and what was typed in it.
    if (input_) return;
    input_ = gInputGroup_->add<TextField>(size);
    input_->name = "input";
    input_->y = y;

    const Size square{size.height, size.height};
    yesButton_->moveTo({(size.width + yesButton_->width()) / 2 + kButtonGap, y});
    yesButton_->resize(square);
    // This also changes closeButtonHeight(), by which BookPanel places its Return button.
    gNoBtn_->resize(square);

    orLabel_->y = y + size.height + kRowGap;
    // With a field at 20 that is 100 high, "or" lies at 180. An icon 150 high would then go to 390
    // and is held at 340.
    qrcodeIcon_->y = std::min(orLabel_->y + qrcodeIcon_->height() + kRowGap, kLowestIconY);
}

void CheckoutOverlay::show() {
    // A new showing may send a code even if an earlier answer is still awaited.
    waitf_ = false;
    gInputGroup_->moveTo(platform_.viewport().center());
    gInputGroup_->visible = true;
    gInputGroup_->toFront();
}

// Leaves visibility alone, so it does not open a closed overlay.
void CheckoutOverlay::recenter() {
    gInputGroup_->moveTo(platform_.viewport().center());
    placeCloseButton(std::max(kCornerInset, platform_.viewport().statusbarHeight));
}

void CheckoutOverlay::placeCloseButton(double fromTop) {
    const Viewport& screen = platform_.viewport();
    gNoBtn_->moveTo({screen.left() + kCornerInset, screen.top() + fromTop});
    gNoBtn_->toFront();
}

void CheckoutOverlay::close() {
    gInputGroup_->visible = false;
    gNoBtn_->visible = false;
    // Empties input_ before the field is removed. A second close() finds nothing to remove.
    if (input_) std::exchange(input_, nullptr)->remove();
}

void CheckoutOverlay::onCheckoutYesTouch() {
    if (waitf_) return;
    waitf_ = true;
    // Needs a field. The button belongs to the group, which is shown only after addField().
    submit(input_->text());
}

void CheckoutOverlay::onQRCodeIconTouch() {
    platform_.device.scanQRCode(scope_.guard([this](const std::string& scanned) { submit(scanned); }));
}

void CheckoutOverlay::submit(const std::string& entered) {
    // An empty entry, typed or scanned, stands for the fallback code from the settings.
    shell_.store.loan.gCode = entered.empty() ? shell_.settings.fallbackAccessCode : entered;
    verify(Family::Licence, shell_.store.loan.gCode);
}

void CheckoutOverlay::verify(Family family, const std::string& code) {
    lending_.verify(scope_, family, code,
                    [this, family, code](const Reply<Verification>& reply) { onVerifyAnswer(family, code, reply); });
}

void CheckoutOverlay::onVerifyAnswer(Family family, const std::string& code, const Reply<Verification>& reply) {
    if (reply.isError) networkErrorAlert(platform_.device);
    // Without content there is no verdict: the button is freed and the typed code stays for
    // another try.
    if (!reply.content) {
        waitf_ = false;
        return;
    }
    const Verification& answer = *reply.content;
    // A refusal under Licence leads to a second request under ReaderApp, with waitf_ still set.
    // Only a refusal there rejects the code.
    if (!answer.accepted) return family == Family::Licence ? check_new(code) : rejectCode();

    close();
    shell_.store.loan.gTimeLimit = answer.loanEnd;
    accepted_({.family = family,
               .code = code,
               .ticket = {shell_.settings.gLicenceURL(), answer.ticket, answer.vanekey},
               .loanEnd = answer.loanEnd});
}

void CheckoutOverlay::rejectCode() {
    checkoutErrorAlert(platform_.device);
    waitf_ = false;
    // There may be no field, as an answer can arrive after close(), and CodeFlow calls this when a
    // registration is refused.
    if (input_) input_->setText("");
}

}  // namespace zel
