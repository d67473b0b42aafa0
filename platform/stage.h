// The root of the display tree and the screen it is shown on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display_list.h"
#include "platform/node.h"
#include "platform/viewport.h"

namespace zel {

class Stage {
public:
    Viewport viewport;

    Group& root() { return *root_; }

    /// Cheap enough for every frame; compare two with damage() to know whether to paint.
    DisplayList displayList() const;

    /// The nodes at `point` that take touches, front to back; a group comes after its children.
    std::vector<std::shared_ptr<Node>> touchTargets(Point point) const;

    /// How large a node would show `picture`, even one that is hidden or off the screen. Nothing if none holds it.
    std::optional<Size> sizeOf(const Picture& picture) const;

    /// Whether `node` is still part of the tree.
    bool holds(const Node& node) const;

private:
    struct Root : Group {
        explicit Root(const Viewport& viewport) : viewport(viewport) {}
        std::optional<Rect> stageScreen() const override { return viewport.screen(); }
        const Viewport& viewport;
    };

    std::shared_ptr<Group> root_ = std::make_shared<Root>(viewport);
};

}  // namespace zel
