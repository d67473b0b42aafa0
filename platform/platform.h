// Everything the app needs of a device, in one place. A host (the window, or a test) makes it from its own
// services, calls loop.frame sixty times a second, feeds `touches` and reports the events below.
#pragma once

#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/media.h"
#include "platform/scenes.h"
#include "platform/stage.h"
#include "platform/touch_router.h"

namespace zel {

struct SystemEvent {
    enum class Type { Start, Open, Suspend, Resume, Exit };
    Type type = Type::Start;
    std::string url;  ///< of an Open
};

struct KeyEvent {
    enum class Key { Back, Other };
    Key key = Key::Other;
    bool released = false;
};

/// What a host supplies. It must outlive the platform.
struct Services {
    Device& device;
    Http& http;
    const Files& files;
    Fonts& fonts;
    Pictures& pictures;
    Folders folders;
    Log log;
};

class Platform : public Services {
public:
    Platform(Services services, Orientation orientation);

    Loop loop;
    Stage stage;
    TouchRouter touches{loop, stage};
    /// The scenes lie behind whatever else is added to the stage.
    SceneManager scenes{loop, stage.root().add<Group>(), log};

    Signal<SystemEvent> systemEvents;
    /// The viewport has already changed when these arrive.
    Signal<Orientation> orientationChanges;
    /// The listener answers whether it handled the key.
    void onKey(Scope& scope, std::function<bool(const KeyEvent&)> listener);

    const Viewport& viewport() const { return stage.viewport; }
    /// How the screen is turned: never flat.
    Orientation orientation() const { return orientation_; }

    /// A picture of the resource folder, such as "button/b_no.png".
    std::shared_ptr<const Picture> artwork(const std::string& name) const;

    // For the host.
    void reportSystemEvent(const SystemEvent& event);
    void reportOrientation(Orientation orientation);
    bool reportKey(const KeyEvent& event);

private:
    void turnScreen(Orientation orientation);

    Orientation orientation_ = Orientation::Portrait;
    Task keyListening_;
    std::function<bool(const KeyEvent&)> keyListener_;
};

}  // namespace zel
