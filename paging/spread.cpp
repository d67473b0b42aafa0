/*
 * Scales a view's pages and places them by the lead page's left edge, which is the seam of a pair.
 * Moves go through moveTo, and setZoom repeats it because new widths would break the join.
 */
#include "paging/spread.h"

namespace zel::paging {

// On a 1000 by 620 screen with a status bar of 20, a 1000 by 1000 page gets 0.6 alone, from the
// height, but 0.5 in a pair, from half the width.
double fitRate(const Viewport& screen, Size page, bool lone) {
    const double byHeight = (screen.height() - screen.statusbarHeight) / page.height;
    const double byWidth = screen.width() / page.width;
    return std::min(byHeight, lone ? byWidth : byWidth / 2);
}

Spread::Spread(const Viewport& screen, View view, std::shared_ptr<Node> first, std::shared_ptr<Node> last)
    : view_(view),
      first_(std::move(first)),
      lead_(std::move(last)),
      firstRate_(fitRate(screen, first_->size(), view.lone())),
      leadRate_(fitRate(screen, lead_->size(), view.lone())) {
    first_->anchorX = lead_->anchorX = 0;
    setZoom(1);
    rest_ = {view.lone() ? screen.halfW - lead_->width() / 2 : screen.halfW, pageCenterY(screen)};
    moveTo(rest_);
}

Spread::~Spread() {
    first_->remove();
    lead_->remove();
}

Rect Spread::bounds() const {
    const double halfHeight = lead_->height() / 2;
    return {first_->x, lead_->y - halfHeight, lead_->x + lead_->width(), lead_->y + halfHeight};
}

bool Spread::covers(Point point) const {
    return first_->bounds().contains(point) || lead_->bounds().contains(point);
}

void Spread::moveTo(Point position) {
    lead_->moveTo(position);
    // A lone page is a single node, which this would push left by its own width.
    if (!view_.lone()) first_->moveTo({position.x - first_->width(), position.y});
}

void Spread::setZoom(double factor) {
    zoom_ = factor;
    first_->setScale(firstRate_ * factor);
    lead_->setScale(leadRate_ * factor);
    moveTo(position());
}

void Spread::show(bool shown) {
    first_->visible = lead_->visible = shown;
}

void Spread::toFront() {
    first_->toFront();
    lead_->toFront();
}

}  // namespace zel::paging
