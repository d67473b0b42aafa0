/*
 * Works out where nodes lie, changes their place in the tree and animates their properties.
 * Coordinates are computed on each call by walking the parent links to the root, so a moved group
 * carries its children along at once. A group owns its children, while the link back is a plain
 * pointer, so insert, remove and clear have to change both sides together.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>

namespace zel {

void Node::resize(Size drawn) {
    const Size own = size();
    // A node without a size keeps its scale, as there is nothing to divide by. Otherwise 200 by
    // 100 drawn at 100 by 100 gives scales of 0.5 and 1.
    if (own.width <= 0 || own.height <= 0) return;
    xScale = drawn.width / own.width;
    yScale = drawn.height / own.height;
}

Rect Node::ownBounds() const {
    const Size own = size();
    // With an anchor of 0.5, a width of 200 runs from -100 to 100.
    return Rect::at({-anchorX * own.width, -anchorY * own.height}, own);
}

Transform Node::transform(const Transform& ofParent) const {
    return {ofParent.map(position()), ofParent.xScale * xScale, ofParent.yScale * yScale};
}

Transform Node::toContent() const {
    return transform(parent_ ? parent_->toContent() : Transform{});
}

Rect Node::bounds() const {
    return toContent().map(ownBounds());
}

void Node::toFront() {
    if (parent_) parent_->insert(shared_from_this());
}

void Node::toBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto self = std::find(siblings.begin(), siblings.end(), shared_from_this());
    // Moves the node to the start and keeps the others in order: a, b, self, c becomes self, a, b,
    // c.
    std::rotate(siblings.begin(), self, self + 1);
}

void Node::remove() {
    if (!parent_) return;
    // Holds the node alive, as the group's reference may be the last one.
    const auto self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::onTouch(Scope& scope, TouchListener listener) {
    listening_.cancel();
    listening_ = scope.open();
    listener_ = std::move(listener);
}

void Node::onRelease(Scope& scope, std::function<void()> action) {
    actOn(&Touch::ended, scope, std::move(action));
}

void Node::onLift(Scope& scope, std::function<void()> action) {
    actOn(&Touch::lifted, scope, std::move(action));
}

void Node::actOn(bool (Touch::*phase)() const, Scope& scope, std::function<void()> action) {
    onTouch(scope, [this, phase, action = std::move(action)](const Touch& event) {
        // Tests where the touch began against the bounds as they are now, not as they were then.
        if ((event.*phase)() && bounds().contains(event.start)) action();
        return true;
    });
}

bool Node::drawn() const {
    // A hidden or fully transparent node on the way up ends the loop with false. Only the root
    // gets past the continue, so parent_ is never followed when null.
    for (const Node* node = this; node->visible && node->alpha > 0; node = node->parent_) {
        if (node->parent_) continue;
        const auto screen = node->asGroup() ? node->asGroup()->stageScreen() : std::nullopt;
        return screen && !bounds().intersected(*screen).empty();
    }
    return false;
}

bool Node::touch(const Touch& event) {
    const TouchListener listener = listening_.pending() ? listener_ : nullptr;  // it may replace itself
    return (listener && listener(event)) || blocksTouches_;
}

void Group::insert(std::shared_ptr<Node> child) {
    // Removed first, so that a child already in this group moves to the front instead of appearing
    // twice.
    child->remove();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Group::clear() {
    // Children may be held elsewhere and outlive the group, so their parent links must not be left
    // pointing to it.
    for (const auto& child : std::exchange(children_, {})) child->parent_ = nullptr;
}

Task transition(Scope& scope, const std::shared_ptr<Node>& node, double Node::*property, double goal, Millis time) {
    Task task = scope.open();
    // The weak pointer lets the node go during the transition, which then ends on the next frame.
    const Task frames = scope.eachFrame([&scope, task, target = std::weak_ptr(node), property, goal, time,
                                         from = (*node).*property, start = scope.now()] {
        const double elapsed = static_cast<double>((scope.now() - start).count());
        // A time of 0 counts as 1 ms, to avoid dividing by zero. After 50 of 200 ms the share is
        // 0.25, so 0 to 8 stands at 2.
        const double share = std::min(1.0, elapsed / static_cast<double>(std::max(time, 1ms).count()));
        const auto moving = target.lock();
        if (moving) (*moving).*property = std::lerp(from, goal, share);
        // Cancelled even when done, not finished, since only cancel runs the action that stops the
        // frame listener.
        if (!moving || share == 1) task.cancel();
    });
    task.onCancel([frames] { frames.cancel(); });
    return task;
}

}  // namespace zel
