// What a reader gives the pager: its pages, the rules for touches and an ear for what happened.
#pragma once

#include <memory>
#include <optional>

#include "paging/pagination.h"
#include "platform/media.h"

namespace zel::paging {

class PageSource {
public:
    virtual ~PageSource() = default;

    /// Nothing for a page that is not stored; a white sheet then stands in.
    virtual std::shared_ptr<const Picture> pagePicture(int n) = 0;
    /// The page whose size such sheets take. Without one they take a share of the content area.
    virtual std::optional<int> placeholderModel(View inView, bool zoomed) const = 0;
};

class TouchGate {
public:
    virtual ~TouchGate() = default;

    /// Whether a touch that begins at `start` is meant for the pages.
    virtual bool inPageArea(Point start) const = 0;
    /// While true, no finger moves the pages.
    virtual bool touchesBlocked() const = 0;
};

enum class Arrival { Animated, UnderFinger, Zoomed };

class PagerClient : public PageSource, public TouchGate {
public:
    /// A turn has ended: the reading position has moved and the new view is laid out. Answer true if a missing page
    /// is being fetched, and call Pager::rearrangPageFn when that ends, however it ends.
    virtual bool arrived(Arrival arrival) = 0;
    /// A zoom began, or began to end.
    virtual void showZoomed(bool zoomed) = 0;
};

}  // namespace zel::paging
