/*
 * Keeps the app in step with the device: system events, rotation, the back key and the polled
 * connection become scene changes, shared state and calls on the open reader. start() registers
 * the listeners, and their callbacks drive the rest. Most scenes are swapped for a twin on
 * rotation, while the book reader turns itself. The flags gResumef and gOrientf keep a resume and
 * a rotation from both rebuilding it.
 */
#include "shell/shell.h"

#include <limits>
#include <sstream>

#include "shell/scene_names.h"

namespace zel {
namespace {

constexpr Millis kNetworkCheckInterval = 150ms;  // nine frames
// With a 32-bit int, this many rounds of 150 ms last about ten years.
constexpr int kForever = std::numeric_limits<int>::max();

std::string describe(const Platform& platform) {
    const Size pixels = platform.device.facts().pixels;
    const Viewport& screen = platform.viewport();
    std::ostringstream line;
    line << "screen " << pixels.width << " x " << pixels.height << " pixels, content " << screen.content().width
         << " x " << screen.content().height << ", origin " << screen.scrOrgx << ", " << screen.scrOrgy
         << "; UTC offset " << platform.device.utcOffset(platform.device.wallClock()).count() << " s";
    return line.str();
}

std::string describe(const SystemEvent& event) {
    switch (event.type) {
        case SystemEvent::Type::Start: return "start";
        // Only the scheme: the rest of such an address may hold a loan's ticket and key.
        case SystemEvent::Type::Open: return "open " + event.url.substr(0, event.url.find(':') + 1);
        case SystemEvent::Type::Suspend: return "suspend";
        case SystemEvent::Type::Resume: return "resume";
        case SystemEvent::Type::Exit: return "exit";
    }
    return {};
}

bool hasTwin(const std::string& scene) {
    return !scene.empty() && !isBookReaderScene(scene) && !isOnlineReaderScene(scene);
}

}  // namespace

// In the body, settings names the parameter, which has already been moved from; the member is
// this->settings. The bar's callback uses checkout_, which is null until start().
Shell::Shell(Platform& platform, Settings settings)
    : platform(platform), settings(std::move(settings)), gNaviBar(platform, gSystem, [this] { checkout_->open(); }) {
    platform.log(describe(platform));
    store.screen.g_curr_Dir = store.screen.g_old_Dir = platform.orientation();
    store.loan.gDeviceID = scrambler.encryption(platform.device.facts().deviceID);
    gProfile.initial_bookprofile();
}

void Shell::start(CheckoutHooks& checkout) {
    // Set before the listeners, because onOrientationChange() uses it without a check.
    checkout_ = &checkout;
    platform.systemEvents.listen(scope_, [this](const SystemEvent& event) { onSystemEvent(event); });
    platform.orientationChanges.listen(scope_, [this](Orientation now) { onOrientationChange(now); });
    platform.onKey(scope_, [this](const KeyEvent& event) { return onKeyEvent(event); });
    // The first check comes with the first frame; a timer, unlike a frame listener, lets a still screen sleep.
    scope_.after(0ms, [this] {
        checkNetwork();
        scope_.repeat(kNetworkCheckInterval, kForever, [this](const TimerTick&) { checkNetwork(); });
    });
}

void Shell::sceneVHCtrl(const std::string& name) {
    const bool landscape = platform.viewport().landscape();
    if (landscape && isBookReaderScene(platform.scenes.current())) return;
    platform.scenes.go(twinScene(name, landscape), kCrossFade);
}

void Shell::onSystemEvent(const SystemEvent& event) {
    platform.log("system event: " + describe(event));
    if (event.type == SystemEvent::Type::Suspend) return;
    if (event.type == SystemEvent::Type::Resume) {
        // A rotation under way already rebuilds the reader, so a resume leaves it alone. In turn,
        // gResumef makes switchLayout() leave the reader to onResume().
        if (!reader() || store.screen.gOrientf) return;
        store.screen.gResumef = true;
        return reader()->onResume();
    }
    if (!event.url.empty()) store.screen.launchURL = event.url;
    showBookshelfHome();
}

void Shell::showBookshelfHome() {
    gNaviBar.navibarDelete();
    gNaviBar.navibarDraw();
    sceneVHCtrl(kBookshelfScene);
}

void Shell::onOrientationChange(Orientation orientation) {
    ScreenState& screen = store.screen;
    // A flat device keeps the layout it had. Turning from one landscape side to the other changes
    // g_curr_Dir alone, so no layout switch follows.
    screen.g_curr_Dir = isFlat(orientation) ? screen.g_old_Dir : orientation;
    if (isLandscape(screen.g_curr_Dir) != isLandscape(screen.g_old_Dir)) {
        screen.g_old_Dir = screen.g_curr_Dir;
        switchLayout(isLandscape(screen.g_curr_Dir));
    }
    checkout_->recenter();
    if (exitDialog_.exitf()) exitDialog_.showExitDialog();
}

void Shell::switchLayout(bool landscape) {
    gNaviBar.navibarDelete();
    gNaviBar.navibarDraw();

    ScreenState& screen = store.screen;
    // The book reader has no twin and turns through vtoh() or htov(). The online reader meets
    // neither branch, since reader() is null for it, and gets just a new bar here.
    if (hasTwin(platform.scenes.current()) && hasTwin(screen.rota_vistrel)) {
        platform.scenes.go(twinScene(screen.rota_vistrel, landscape), kCrossFade);
    } else if (reader() && !screen.gResumef) {
        screen.gOrientf = true;
        landscape ? reader()->vtoh() : reader()->htov();
    }
}

// Acting on the release alone makes one push count once. With the exit dialog open the key is
// still consumed, and no second dialog appears.
bool Shell::onKeyEvent(const KeyEvent& event) {
    if (event.key != KeyEvent::Key::Back || !event.released) return false;
    if (reader()) {
        reader()->arrang();
    } else if (!exitDialog_.exitf()) {
        exitDialog_.showExitDialog();
    }
    return true;
}

// Runs with every check, not just after a change, so showConnection() gets the same value again
// and again. gWifi says no more than that the link is not mobile; read it together with
// gNetworkStatus.
void Shell::networkListener(Connectivity status) {
    store.network.gNetworkStatus = status.isConnected;
    store.network.gWifi = !status.isMobile;
    if (reader()) reader()->showConnection(status.isConnected);
}

}  // namespace zel
