/*
 * Prepares the app's folders and passes the host's reports on to listeners through the loop.
 * Touches and the viewport are brought up to date before the dispatch, so listeners find the new
 * state in place.
 */
#include "platform/platform.h"

namespace zel {

Platform::Platform(Services services, Orientation orientation) : Services(std::move(services)) {
    // A flat device says nothing about how the screen is turned, so it starts as portrait.
    turnScreen(isFlat(orientation) ? Orientation::Portrait : orientation);
    for (const Path& folder : {folders.documents, folders.temporary}) {
        if (!files.makeFolder(folder)) log("Cannot make the folder " + folder.string());
        files.removeScratchFiles(folder);
    }
}

void Platform::turnScreen(Orientation orientation) {
    orientation_ = orientation;
    const DeviceFacts facts = device.facts();
    // The sides are swapped for landscape: 1080 by 1920 becomes 1920 by 1080.
    const Size pixels = isLandscape(orientation) ? Size{facts.pixels.height, facts.pixels.width} : facts.pixels;
    stage.viewport = Viewport::letterbox(pixels, facts.statusBarPixels);
}

std::shared_ptr<const Picture> Platform::artwork(const std::string& name) const {
    auto picture = pictures.load(folders.resources / name, Decode::WhenShown);
    if (!picture) log("Cannot load the picture " + name);
    return picture;
}

void Platform::onKey(Scope& scope, std::function<bool(const KeyEvent&)> listener) {
    // There is one slot: a new listener replaces the last, which does not come back when the new
    // one's scope ends.
    keyListening_ = scope.open();
    keyListener_ = std::move(listener);
}

void Platform::reportSystemEvent(const SystemEvent& event) {
    if (event.type == SystemEvent::Type::Suspend) touches.cancelAll();
    loop.dispatch([&] { systemEvents.send(event); });
}

void Platform::reportOrientation(Orientation orientation) {
    // Flat leaves the viewport and orientation_ alone, but listeners still hear of it.
    if (!isFlat(orientation)) {
        if (orientation != orientation_) touches.cancelAll();  // their coordinates mean nothing now
        turnScreen(orientation);
    }
    loop.dispatch([&] { orientationChanges.send(orientation); });
}

bool Platform::reportKey(const KeyEvent& event) {
    bool handled = false;
    // dispatch runs the handler before it returns, so the answer is ready below.
    loop.dispatch([&] { handled = keyListening_.pending() && keyListener_(event); });
    return handled;
}

}  // namespace zel
