/*
 * Walks the display tree from its root to answer what to paint, which nodes lie under a point and
 * how large a picture appears. Each walk passes a node's own transform down for its children to
 * build on, so places are worked out afresh at every call and nothing is cached. Painting takes
 * children first to last and touching last to first, so what is painted on top is asked first.
 */
#include "platform/stage.h"

namespace zel {
namespace {

constexpr double kLeastArea = 1e-6;  // square units; below it a quad has no perspective to speak of

Quad bent(const Rect& bounds, const Quad& offsets) {
    const Quad flat = Quad::of(bounds);
    return {flat.topLeft + offsets.topLeft, flat.bottomLeft + offsets.bottomLeft,
            flat.bottomRight + offsets.bottomRight, flat.topRight + offsets.topRight};
}

void listShapes(const Node& node, const Transform& ofParent, double alpha, Rect clip, DisplayList& list) {
    // Alpha multiplies down the tree: a node at 0.5 in a group at 0.5 is listed at 0.25, and a
    // group at 0 drops its whole subtree.
    alpha *= node.alpha;
    if (!node.visible || alpha <= 0) return;
    const Transform own = node.transform(ofParent);

    if (const Group* group = node.asGroup()) {
        // The clip is passed by value, so narrowing it holds for this group's subtree and leaves
        // its siblings alone.
        if (group->clips()) clip = clip.intersected(own.map(group->ownBounds()));
        if (clip.empty()) return;
        for (const auto& child : group->children()) listShapes(*child, own, alpha, clip, list);
        return;
    }

    const Quad quad = own.map(bent(node.ownBounds(), node.corners));
    if (quad.area() < kLeastArea || quad.bounds().intersected(clip).empty()) return;
    if (auto look = node.look(own)) list.push_back({std::move(*look), quad, clip, alpha, &node});
}

void listTargets(const std::shared_ptr<Node>& node, const Transform& ofParent, Point point,
                 std::vector<std::shared_ptr<Node>>& targets) {
    if ((!node->visible || node->alpha <= 0) && !node->touchableWhenInvisible) return;
    const Transform own = node->transform(ofParent);
    // The flat bounds count here; the corner offsets that bend the painted quad do not move where
    // a node is touched.
    const bool under = own.map(node->ownBounds()).contains(point);

    if (const Group* group = node->asGroup()) {
        // A group that does not clip goes on even if the point is outside it, as its children may
        // stick out.
        if (!group->touchable || (group->clips() && !under)) return;
        const auto& children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            listTargets(*child, own, point, targets);
        }
    }
    if (under && node->takesTouches()) targets.push_back(node);
}

std::optional<Size> findSize(const Node& node, const Transform& ofParent, const Picture& picture) {
    const Transform own = node.transform(ofParent);
    if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children()) {
            if (const auto size = findSize(*child, own, picture)) return size;
        }
        return std::nullopt;
    }
    const auto look = node.look(own);
    const auto* image = look ? std::get_if<ImageLook>(&*look) : nullptr;
    // Matches the very same Picture object, not an equal one.
    return image && image->picture.get() == &picture ? std::optional(own.map(node.ownBounds()).size()) : std::nullopt;
}

}  // namespace

DisplayList Stage::displayList() const {
    DisplayList list;
    listShapes(*root_, {}, 1, viewport.screen(), list);
    return list;
}

std::vector<std::shared_ptr<Node>> Stage::touchTargets(Point point) const {
    std::vector<std::shared_ptr<Node>> targets;
    listTargets(root_, {}, point, targets);
    return targets;
}

std::optional<Size> Stage::sizeOf(const Picture& picture) const {
    return findSize(*root_, {}, picture);
}

bool Stage::holds(const Node& node) const {
    const Node* top = &node;
    while (top->parent()) top = top->parent();
    return top == root_.get();
}

}  // namespace zel
