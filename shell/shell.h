// The frame that every screen stands in: the shared values and modules, and the answers to system events,
// rotation, the back key and changes of connection. It goes to no screen before the start event.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/bookprofile.h"
#include "shell/exit_dialog.h"
#include "shell/hooks.h"
#include "shell/navibar.h"
#include "shell/scrambler.h"
#include "shell/settings.h"
#include "shell/store.h"
#include "shell/systeminfo.h"

namespace zel {

class Shell {
public:
    Shell(Platform& platform, Settings settings);

    Platform& platform;
    const Settings settings;
    Store store;
    const Scrambler scrambler{settings, platform.device};
    const SystemInfo gSystem{platform};
    BookProfile gProfile{platform.files, platform.folders.documents, platform.log};
    NaviBar gNaviBar;

    /// Begins to listen to the device. `checkout` must last as long as events arrive.
    void start(CheckoutHooks& checkout);

    /// Cross-fades to the screen `name` in the layout that fits. In landscape it never leaves an open book.
    void sceneVHCtrl(const std::string& name);

private:
    void onSystemEvent(const SystemEvent& event);
    void showBookshelfHome();
    void onOrientationChange(Orientation orientation);
    void switchLayout(bool landscape);
    bool onKeyEvent(const KeyEvent& event);
    void checkNetwork() { networkListener(platform.device.connectivity()); }
    void networkListener(Connectivity status);

    /// Nothing unless the book reader is on show.
    ReaderHooks* reader() const { return dynamic_cast<ReaderHooks*>(platform.scenes.currentScene()); }

    CheckoutHooks* checkout_ = nullptr;
    ExitDialog exitDialog_{platform, store.reading};
    Scope scope_{platform.loop};
};

}  // namespace zel
