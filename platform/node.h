// The display tree. Nodes are plain data that screens set freely: the stage finds out by itself what changed.
//
// A group owns its children, and anybody may share them: a handle to a removed node stays safe and draws nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/loop.h"
#include "platform/touch.h"

namespace zel {

class Group;

/// From a node's own coordinates to the content's. Nothing rotates.
struct Transform {
    Point offset;
    double xScale = 1;
    double yScale = 1;

    Point map(Point p) const { return {offset.x + p.x * xScale, offset.y + p.y * yScale}; }
    Quad map(const Quad& q) const { return {map(q.topLeft), map(q.bottomLeft), map(q.bottomRight), map(q.topRight)}; }
    Rect map(const Rect& r) const { return map(Quad::of(r)).bounds(); }
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    /// Of the anchor, in the parent.
    double x = 0;
    double y = 0;
    /// The point about which position and scale apply, as fractions of the size. Groups have their origin instead.
    double anchorX = 0.5;
    double anchorY = 0.5;
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    bool visible = true;
    bool touchableWhenInvisible = false;
    /// Offsets of the four corners, in the node's own unscaled units. They bend the picture, not the bounds.
    Quad corners;

    Point position() const { return {x, y}; }
    void moveTo(Point p) { x = p.x, y = p.y; }
    void anchorAt(double fractionX, double fractionY) { anchorX = fractionX, anchorY = fractionY; }
    void setScale(double scale) { xScale = yScale = scale; }
    /// Scales the node so that it is drawn at `drawn`.
    void resize(Size drawn);

    /// Unscaled.
    virtual Size size() const { return {}; }
    /// As drawn in the parent.
    double width() const { return size().width * xScale; }
    double height() const { return size().height * yScale; }
    /// In content coordinates.
    Rect bounds() const;

    Group* parent() const { return parent_; }
    /// Whether the node is shown: it and every group above it are visible and not transparent, up to a stage's
    /// root, and it lies at least in part on that stage's screen.
    bool drawn() const;
    void toFront();
    void toBack();
    void remove();

    /// The listener gets the events that happen over the node, wherever their touch began, until `scope` ends.
    void onTouch(Scope& scope, TouchListener listener);
    /// A listener that keeps every event and acts when a touch that began on the node ends there.
    void onRelease(Scope& scope, std::function<void()> action);
    /// The same, but it also acts when the touch is canceled.
    void onLift(Scope& scope, std::function<void()> action);
    /// Keeps every touch from what lies behind.
    void blockTouches() { blocksTouches_ = true; }

    virtual bool takesTouches() const { return blocksTouches_ || listening_.pending(); }
    virtual bool touch(const Touch& event);
    /// A widget that keeps a touch's beginning gets all its later events, wherever they happen.
    virtual bool holdsFinger() const { return false; }

    /// What the node paints, if anything.
    virtual std::optional<Look> look(const Transform& /*toContent*/) const { return std::nullopt; }
    virtual const Group* asGroup() const { return nullptr; }

    /// Unscaled, about the anchor.
    virtual Rect ownBounds() const;
    Transform transform(const Transform& ofParent) const;

private:
    friend class Group;
    Transform toContent() const;
    void actOn(bool (Touch::*phase)() const, Scope& scope, std::function<void()> action);

    Group* parent_ = nullptr;
    Task listening_;
    TouchListener listener_;
    bool blocksTouches_ = false;
};

class Group : public Node {
public:
    ~Group() override { clear(); }

    /// Makes a node and puts it in front of the other children.
    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        insert(node);
        return node;
    }

    /// Puts `child` in front, taking it from wherever it was.
    void insert(std::shared_ptr<Node> child);
    void clear();

    /// Back to front.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// False takes the whole group out of the way of touches.
    bool touchable = true;

    /// Whether children are shown and touched only within the group's own bounds.
    virtual bool clips() const { return false; }
    /// The screen, if this is the root of a stage.
    virtual std::optional<Rect> stageScreen() const { return std::nullopt; }
    const Group* asGroup() const override { return this; }
    Rect ownBounds() const override { return Rect::at({}, size()); }

private:
    friend class Node;
    std::vector<std::shared_ptr<Node>> children_;
};

/// Moves a property evenly from its value now to `goal`. To change the goal, cancel the task and start anew.
Task transition(Scope& scope, const std::shared_ptr<Node>& node, double Node::*property, double goal, Millis time);

}  // namespace zel
