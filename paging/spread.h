// The one or two pages of a view as they lie on screen: each at its own fit scale times a common zoom factor,
// joined edge to edge on one centre line.
#pragma once

#include <memory>

#include "paging/pagination.h"
#include "platform/node.h"
#include "platform/viewport.h"

namespace zel::paging {

/// The scale at which a page fills the screen below the status bar, alone or beside another like it.
double fitRate(const Viewport& screen, Size page, bool lone);

/// The line on which pages at their fit size are centred.
constexpr double pageCenterY(const Viewport& screen) {
    return screen.halfH + screen.statusbarHeight / 2;
}

class Spread {
public:
    /// For a lone page `first` and `last` are the same node. It starts at rest.
    Spread(const Viewport& screen, View view, std::shared_ptr<Node> first, std::shared_ptr<Node> last);
    ~Spread();
    Spread(const Spread&) = delete;
    Spread& operator=(const Spread&) = delete;

    View view() const { return view_; }
    Node& first() const { return *first_; }
    /// The right-hand or only page, by which the whole spread is placed and measured.
    Node& lead() const { return *lead_; }
    /// The lead page's fit scale.
    double rate() const { return leadRate_; }

    /// The middle of the lead page's left edge.
    Point position() const { return lead_->position(); }
    /// Where that lies when the view is shown at its fit size.
    Point restPosition() const { return rest_; }
    /// Across both pages, and as high as the lead page.
    Rect bounds() const;
    double width() const { return bounds().width(); }
    bool covers(Point point) const;

    void moveTo(Point position);
    void moveBy(Point way) { moveTo(position() + way); }
    void setLeft(double x) { moveBy({x - bounds().xMin, 0}); }
    void setRight(double x) { moveBy({x - bounds().xMax, 0}); }
    void setTop(double y) { moveBy({0, y - bounds().yMin}); }

    double zoom() const { return zoom_; }
    /// Keeps position().
    void setZoom(double factor);

    void show(bool shown);
    void toFront();

private:
    View view_;
    std::shared_ptr<Node> first_;
    std::shared_ptr<Node> lead_;
    double firstRate_;
    double leadRate_;
    double zoom_ = 1;
    Point rest_;
};

}  // namespace zel::paging
