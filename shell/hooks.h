// What the shell asks of the parts of the app that are built on it.
#pragma once

namespace zel {

/// Implemented by the book reader's scene; the shell calls it while that is the current scene.
class ReaderHooks {
public:
    virtual ~ReaderHooks() = default;

    /// Opens the close-book dialog.
    virtual void arrang() = 0;
    /// The device was turned to landscape, or to portrait.
    virtual void vtoh() = 0;
    virtual void htov() = 0;
    virtual void onResume() = 0;
    /// Called by every network poll.
    virtual void showConnection(bool connected) = 0;
};

/// Implemented by the Checkout overlay.
class CheckoutHooks {
public:
    virtual ~CheckoutHooks() = default;

    /// Shows the overlay with its code field, in front of everything.
    virtual void open() = 0;
    /// The device was turned, whether or not the overlay is open.
    virtual void recenter() = 0;
};

}  // namespace zel
