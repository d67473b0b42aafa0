// Where the patron types or scans an access code, and the code's verification: by the licence server first and, if
// that refuses it, by the portal. The overlay lasts for the whole run and lies over whatever screen is on show.
//
// Closing it does not stop a verification, and a typed and a scanned one may be under way together.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "library/lending.h"
#include "platform/shapes.h"
#include "shell/hooks.h"
#include "shell/shell.h"

namespace zel {

class CheckoutOverlay : public CheckoutHooks {
public:
    CheckoutOverlay(Shell& shell, const Lending& lending, std::function<void(const NewLoan&)> accepted);
    ~CheckoutOverlay() override;

    void open() override;
    void recenter() override;

    /// Shows the overlay with a field as wide as its title, and without its close button.
    void openWide();
    /// Tells the patron that the code is no good, and lets them enter another.
    void rejectCode();

    double closeButtonHeight() const { return gNoBtn_->height(); }

private:
    void buildCheckoutOverlay();
    std::shared_ptr<Image> addIcon(Group& group, const std::string& name, const std::string& picture,
                                   std::function<void()> released);
    void addField(Size size, double y);
    void show();
    void placeCloseButton(double fromTop);
    void close();

    void onCheckoutYesTouch();
    void onQRCodeIconTouch();
    void submit(const std::string& entered);
    void verify(Family family, const std::string& code);
    void check_new(const std::string& code) { verify(Family::ReaderApp, code); }
    void onVerifyAnswer(Family family, const std::string& code, const Reply<Verification>& reply);

    Shell& shell_;
    Platform& platform_;
    const Lending& lending_;
    std::function<void(const NewLoan&)> accepted_;

    std::shared_ptr<Group> gInputGroup_;
    std::shared_ptr<Image> yesButton_;
    std::shared_ptr<Image> qrcodeIcon_;
    std::shared_ptr<Text> codeLabel_;
    std::shared_ptr<Text> orLabel_;
    std::shared_ptr<TextField> input_;  ///< only while the overlay is open
    std::shared_ptr<Image> gNoBtn_;
    bool waitf_ = false;  ///< the confirm button has sent a code and takes no other
    Scope scope_;
};

}  // namespace zel
