#include "platform/scenes.h"

namespace zel {
namespace {

/// A scene that was removed lives on until the dispatch is over, but hears of no more changes.
std::shared_ptr<Scene> unlessRemoved(const std::weak_ptr<Scene>& handle) {
    auto scene = handle.lock();
    return scene && scene->view->parent() ? scene : nullptr;
}

}  // namespace

SceneManager::SceneManager(Loop& loop, std::shared_ptr<Group> layer, Log log)
    : layer_(std::move(layer)), log_(std::move(log)), fade_(loop) {}

void SceneManager::add(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

void SceneManager::clear() {
    fade_.cancel();
    change_.reset();
    factories_.clear();
    layer_->clear();
    scenes_.clear();
}

std::shared_ptr<Scene> SceneManager::find(const std::string& name) const {
    const auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : found->second;
}

void SceneManager::go(const std::string& name, Millis crossFade) {
    if (!factories_.contains(name)) return log_("There is no scene named " + name);
    // The very first scene has nothing to fade from.
    requests_.push_back({name, current_.empty() ? 0ms : crossFade});
    if (!working_) work();
}

void SceneManager::remove(const std::string& name) {
    auto scene = find(name);
    if (!scene) return;
    scenes_.erase(name);
    scene->view->remove();
    fade_.loop().afterDispatch([scene = std::move(scene)]() mutable { scene.reset(); });
}

void SceneManager::removePrevious() {
    if (previous_ != current_) remove(previous_);
}

/// Ends the change under way and carries out those that wait.
void SceneManager::work() {
    fade_.loop().dispatch([this] {
        working_ = true;
        finish();
        while (!requests_.empty()) {
            const Request request = std::move(requests_.front());
            requests_.pop_front();
            begin(request);
            if (request.crossFade == 0ms || !requests_.empty()) finish();
        }
        working_ = false;
    });
}

void SceneManager::begin(const Request& request) {
    const auto from = find(current_);
    previous_ = std::exchange(current_, request.name);
    if (from) {
        from->view->touchable = false;
        from->hide(Phase::Will);
    }

    auto to = find(request.name);
    if (!to) {
        to = factories_.at(request.name)();
        scenes_[request.name] = to;
    }
    layer_->insert(to->view);
    to->view->visible = true;
    to->view->touchable = true;
    change_ = Change{from, to};
    to->show(Phase::Will);

    if (request.crossFade == 0ms) return;
    // The new scene fades in over the old one, which stays opaque so that nothing shines through both.
    if (to != from) {
        to->view->alpha = 0;
        transition(fade_, to->view, &Node::alpha, 1, request.crossFade);
    }
    fade_.after(request.crossFade, [this] { work(); });
}

void SceneManager::finish() {
    if (!change_) return;
    const Change change = *std::exchange(change_, std::nullopt);
    fade_.cancel();

    if (const auto from = unlessRemoved(change.from)) {
        from->view->visible = from == change.to.lock();
        from->hide(Phase::Did);
    }
    if (const auto to = unlessRemoved(change.to)) {
        to->view->alpha = 1;
        to->show(Phase::Did);
    }
}

}  // namespace zel
