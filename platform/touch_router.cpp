/*
 * Keeps one record per finger that is down and turns device input into Touch events. finger()
 * updates the record and hands the event to the loop's dispatch, where route() gives it to the
 * finger's holder or else offers it around. A node that keeps the first event and holds fingers
 * gets the later ones wherever the finger goes.
 */
#include "platform/touch_router.h"

#include "platform/scroll_view.h"

namespace zel {
namespace {

constexpr double kTremble = 8;  // units that a finger may stray from where it landed before it counts as moving

bool isTouchable(const Node& node) {
    const Group* parent = node.parent();
    return !parent || (parent->touchable && isTouchable(*parent));
}

}  // namespace

void TouchRouter::finger(TouchPhase phase, int id, Point at, Millis time) {
    if (phase == TouchPhase::Began) {
        // The device may have lost this finger's last end.
        if (fingers_.contains(id)) finger(TouchPhase::Canceled, id, fingers_[id].at, time);
        fingers_[id] = {.start = at, .at = at};
    }
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Finger& down = found->second;

    if (phase == TouchPhase::Moved) {
        // A finger that landed at (100, 100) is still at rest at (108, 100) and moves from (109,
        // 100) on. After that, even steps back inside the 8 units are reported.
        if (at == down.at || (!down.moving && distance(at, down.start) <= kTremble)) return;
        down.moving = true;
        down.at = at;
    }

    const Touch event{phase, id, at, down.start, time};
    auto heldBy = down.heldBy;
    // Erased before the dispatch, so that a cancelAll() from a listener does not end this touch
    // twice. The holder was copied first, as `down` dies here.
    if (event.lifted()) fingers_.erase(found);
    loop_.dispatch([&] {
        route(event, std::move(heldBy));
        if (event.lifted()) lifted.send(event);
    });
}

void TouchRouter::route(const Touch& event, std::shared_ptr<Node> heldBy) {
    if (heldBy) {
        // A widget that was removed meanwhile, or whose scene was left, lets go without acting.
        Touch held = event;
        if (event.ended() && !(stage_.holds(*heldBy) && isTouchable(*heldBy))) held.phase = TouchPhase::Canceled;
        heldBy->touch(held);
        return;
    }
    for (const auto& node : stage_.touchTargets(event.at)) {
        // A node asked earlier may have removed this one from the tree.
        if (!stage_.holds(*node) || !node->touch(event)) continue;
        // Looked up again, as the node's own listener may have canceled the finger.
        const auto down = fingers_.find(event.id);
        if (event.began() && node->holdsFinger() && down != fingers_.end()) down->second.heldBy = node;
        return;
    }
    screenWide.send(event);
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty()) {
        const auto& [id, down] = *fingers_.begin();
        finger(TouchPhase::Canceled, id, down.at, loop_.now());
    }
}

void TouchRouter::wheel(Point at, double distance) {
    const auto targets = stage_.touchTargets(at);
    for (Node* node = targets.empty() ? nullptr : targets.front().get(); node; node = node->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) return view->wheel(distance);
    }
}

}  // namespace zel
