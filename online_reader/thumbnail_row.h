// The picture of the thumbnail strip: every page's thumbnail in a row, spreads together, each over its number.
//
// Only the thumbnails near the screen are nodes, so a long book costs no more to show than a short one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "online_reader/page_store.h"
#include "paging/pagination.h"

namespace zel::online {

class ThumbnailRow {
public:
    static constexpr double kMargin = 20;  ///< from the screen's edges, and between spreads

    ThumbnailRow(Platform& platform, Group& parent, const PageStore& store, int maxPage);

    /// How far the row is scrolled from its home, where page 1 stands at the left.
    double offset() const { return smallPageGroup_->x; }
    void scrollBy(double way);

    // On the screen, as the row is scrolled now.
    Rect thumbnail(int n) const;
    Rect label(int n) const;
    /// The page whose thumbnail or number lies at `x`.
    std::optional<int> pageAt(double x) const;

    /// Thumbnail `n` has been stored, and takes its placeholder's place.
    void thumbnailCame(int n);
    /// Draws the red frame around a view's thumbnails, in place of any other.
    void frame(std::optional<paging::View> view);

private:
    Rect home(int n) const;
    double measure(int n) const;
    void placeFrom(int n);
    void showVisible();
    std::shared_ptr<Group> build(int n);

    Platform& platform_;
    const PageStore& store_;
    Viewport screen_;
    std::shared_ptr<Group> smallPageGroup_;
    std::vector<double> widths_;  ///< by page, from 0
    std::vector<double> lefts_;
    std::map<int, std::shared_ptr<Group>> shown_;
    std::optional<paging::View> framed_;
    std::shared_ptr<Node> frame_;
};

}  // namespace zel::online
