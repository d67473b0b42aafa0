/*
 * Joins two sources of events: an entry's touch stores its action in picked_, and the list's
 * scroll events then run or drop it. The entry alone cannot tell a tap from a scroll, so it waits
 * for the list.
 */
#include "paging/list_picker.h"

namespace zel::paging {
namespace {

constexpr Color kHighlight = Color::bytes(182, 182, 182, 0.85);

}  // namespace

ListPicker::ListPicker(Scope& scope, ScrollView& list) : scope_(scope), list_(list) {
    list.onScroll(scope, [this](const ScrollEvent& event) { onScroll(event); });
}

void ListPicker::offer(Node& entry, Action action) {
    listen(entry, std::move(action), nullptr);
}

void ListPicker::offerRow(const Rect& area, Action action) {
    const auto row = list_.content().add<Box>(area, kHighlight);
    row->toBack();
    row->visible = false;
    row->touchableWhenInvisible = true;
    listen(*row, std::move(action), row);
}

void ListPicker::listen(Node& entry, Action action, const std::shared_ptr<Node>& highlight) {
    // The row is held weakly, as its own listener would otherwise keep it alive.
    entry.onTouch(scope_, [this, action = std::move(action), row = std::weak_ptr(highlight)](const Touch& event) {
        // With picked_ set, entries behind the first one to hear the touch are passed over.
        if (!event.began() || picked_ || list_.held()) return false;
        picked_ = action;
        highlighted_ = row.lock();
        if (highlighted_) highlighted_->visible = true;
        return false;
    });
}

void ListPicker::onScroll(const ScrollEvent& event) {
    if (event.phase == TouchPhase::Began) return;
    if (highlighted_) std::exchange(highlighted_, nullptr)->visible = false;
    // picked_ is emptied before the action runs, so one touch cannot run it twice.
    const Action action = std::exchange(picked_, nullptr);
    if (action && event.phase == TouchPhase::Ended) action();
}

}  // namespace zel::paging
