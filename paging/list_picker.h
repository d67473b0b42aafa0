// Taps on the entries of a scroll view. An entry is picked when a finger lands on it and acted on when that finger
// lifts without having scrolled; a scroll forgets it.
#pragma once

#include <functional>
#include <memory>

#include "platform/scroll_view.h"
#include "platform/shapes.h"

namespace zel::paging {

class ListPicker {
public:
    using Action = std::function<void()>;

    ListPicker(Scope& scope, ScrollView& list);

    /// Of entries that overlap, the one in front is picked.
    void offer(Node& entry, Action action);
    /// Puts a row behind the list's content that lights up while it is picked.
    void offerRow(const Rect& area, Action action);

private:
    void listen(Node& entry, Action action, const std::shared_ptr<Node>& highlight);
    void onScroll(const ScrollEvent& event);

    Scope& scope_;
    ScrollView& list_;
    Action picked_;
    std::shared_ptr<Node> highlighted_;
};

}  // namespace zel::paging
