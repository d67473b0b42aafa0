// Screens by name. A scene is made when it is first gone to and stays, hidden, until somebody removes it.
//
// A change runs: hide(Will) of the old scene, show(Will) of the new, the cross-fade, hide(Did), show(Did); current()
// names the new scene throughout. A change asked for inside one of these handlers waits for them, and one asked
// for during a cross-fade cuts that short, so every Will is followed by its Did.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/loop.h"
#include "platform/node.h"

namespace zel {

enum class Phase { Will, Did };

/// Its constructor and destructor are the create and destroy events.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void show(Phase /*phase*/) {}
    virtual void hide(Phase /*phase*/) {}

    const std::shared_ptr<Group> view = std::make_shared<Group>();
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    /// The scenes' views go into `layer`.
    SceneManager(Loop& loop, std::shared_ptr<Group> layer, Log log);

    void add(const std::string& name, Factory factory);
    /// Destroys every scene and forgets every factory, for when what they refer to goes away.
    void clear();

    /// Going to the scene on show hides it and shows it again.
    void go(const std::string& name, Millis crossFade = 0ms);

    /// Takes the scene off the screen at once and destroys it after the handlers that are running.
    void remove(const std::string& name);
    /// Removes the previous scene, unless it is also the current one.
    void removePrevious();

    /// Empty before the first change.
    const std::string& current() const { return current_; }
    const std::string& previous() const { return previous_; }
    /// Nothing if the current scene was removed.
    Scene* currentScene() const { return find(current_).get(); }
    bool exists(const std::string& name) const { return scenes_.contains(name); }

private:
    struct Request {
        std::string name;
        Millis crossFade;
    };
    struct Change {
        std::weak_ptr<Scene> from;
        std::weak_ptr<Scene> to;
    };

    std::shared_ptr<Scene> find(const std::string& name) const;
    void work();
    void begin(const Request& request);
    void finish();

    std::shared_ptr<Group> layer_;
    Log log_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<Scene>> scenes_;
    std::string current_;
    std::string previous_;
    std::deque<Request> requests_;
    std::optional<Change> change_;
    bool working_ = false;
    Scope fade_;
};

}  // namespace zel
