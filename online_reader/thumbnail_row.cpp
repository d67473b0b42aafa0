/*
 * Lays the thumbnails out in a row, keeping a width and a left edge for each page but nodes just
 * for those near the screen. Positions are stored unscrolled, and scrolling moves the group that
 * holds the nodes. A new thumbnail may change its page's width, so placeFrom() shifts what follows
 * and showVisible() then rebuilds the nodes in reach.
 */
#include "online_reader/thumbnail_row.h"

#include <algorithm>

#include "platform/shapes.h"

namespace zel::online {
namespace {

constexpr double kHeight = 110;
constexpr double kRise = 85;  // of the thumbnails' centres above the screen's bottom edge
constexpr Size kPlaceholder{100, 150};
constexpr TextStyle kLabelStyle{.size = 24};
constexpr double kFrameWidth = 6;
constexpr double kFrameOverhang = 2;        // closes the corner where the line begins and ends
constexpr double kReadyBeyondScreen = 100;  // units within which a number can reach onto the screen

}  // namespace

ThumbnailRow::ThumbnailRow(Platform& platform, Group& parent, const PageStore& store, int maxPage)
    : platform_(platform),
      store_(store),
      screen_(platform.viewport()),
      smallPageGroup_(parent.add<Group>()),
      lefts_(maxPage) {
    // The widths must be complete before placeFrom(), which derives each left edge from the page
    // before.
    for (int n = 1; n <= maxPage; ++n) widths_.push_back(measure(n));
    placeFrom(1);
}

double ThumbnailRow::measure(int n) const {
    const auto picture = store_.thumbnailPicture(n);
    const Size size = picture ? picture->size() : kPlaceholder;
    // Scales to the common height: the 100 by 150 placeholder becomes about 73.3 wide at 110.
    return size.width * kHeight / size.height;
}

void ThumbnailRow::placeFrom(int n) {
    for (int page = n; page <= std::ssize(lefts_); ++page) {
        // The margin stands before page 1 and before even pages, so 2 and 3 touch, as do 4 and 5.
        // With the screen's left at 0 and placeholders throughout, the left edges are 20, 113.3,
        // 186.7 and 280.
        const double before = page == 1 ? screen_.left() : home(page - 1).xMax;
        lefts_[page - 1] = before + (page == 1 || page % 2 == 0 ? kMargin : 0);
    }
    // Nodes from n on stand at their old places, and showVisible() leaves existing ones alone, so
    // they have to go first.
    for (auto stale = shown_.lower_bound(n); stale != shown_.end(); stale = shown_.erase(stale)) {
        stale->second->remove();
    }
    showVisible();
}

Rect ThumbnailRow::home(int n) const {
    // The top edge lies 85 + 55 = 140 above the bottom of the screen.
    return Rect::at({lefts_[n - 1], screen_.bottom() - kRise - kHeight / 2}, {widths_[n - 1], kHeight});
}

Rect ThumbnailRow::thumbnail(int n) const {
    return Transform{{offset(), 0}}.map(home(n));
}

Rect ThumbnailRow::label(int n) const {
    const Size size = platform_.fonts.layout(std::to_string(n), kLabelStyle)->size();
    return Rect::at({thumbnail(n).center().x - size.width / 2, home(n).yMax}, size);
}

std::optional<int> ThumbnailRow::pageAt(double x) const {
    const auto spans = [x](const Rect& rect) { return rect.xMin <= x && x <= rect.xMax; };
    // Looks through the pages that have nodes, in rising order, so where two thumbnails touch the
    // lower page wins. A gap between spreads gives no page unless a number reaches into it.
    for (const auto& [n, entry] : shown_) {
        if (spans(thumbnail(n)) || spans(label(n))) return n;
    }
    return std::nullopt;
}

void ThumbnailRow::scrollBy(double way) {
    smallPageGroup_->x += way;
    showVisible();
}

void ThumbnailRow::thumbnailCame(int n) {
    widths_[n - 1] = measure(n);
    placeFrom(n);
    // The frame was drawn for the old widths and places.
    frame(framed_);
}

void ThumbnailRow::showVisible() {
    const auto pagesStartingBefore = [this](double x) {
        // Counts the pages whose left edge lies before x, which is also the number of the last
        // such page; `lefts_` must be ascending for the search. With the edges 20, 113.3, 186.7
        // and 280, an offset of -250 and x = -100, the search is for 150 and gives 2, the page
        // that covers that point.
        return static_cast<int>(std::lower_bound(lefts_.begin(), lefts_.end(), x - offset()) - lefts_.begin());
    };
    const int first = std::max(1, pagesStartingBefore(screen_.left() - kReadyBeyondScreen));
    const int last = pagesStartingBefore(screen_.right() + kReadyBeyondScreen);

    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone) entry.second->remove();
        return gone;
    });
    for (int n = first; n <= last; ++n) {
        if (!shown_.contains(n)) shown_[n] = build(n);
    }
}

std::shared_ptr<Group> ThumbnailRow::build(int n) {
    auto entry = smallPageGroup_->add<Group>();
    entry->toBack();  // behind the frame

    // Unscrolled coordinates, since the parent group already carries the scroll.
    const Rect place = home(n);
    std::shared_ptr<Node> sheet;
    if (auto picture = store_.thumbnailPicture(n)) {
        sheet = entry->add<Image>(std::move(picture));
    } else {
        sheet = entry->add<Box>(kPlaceholder);
    }
    sheet->name = "thumb" + std::to_string(n);
    sheet->resize(place.size());
    sheet->moveTo(place.center());

    const auto number = entry->add<Text>(platform_.fonts, std::to_string(n), kLabelStyle);
    number->anchorY = 0;
    number->moveTo({place.center().x, place.yMax});
    return entry;
}

void ThumbnailRow::frame(std::optional<paging::View> view) {
    // Kept even when empty: after arrived() has taken the frame away, a thumbnail that comes in
    // does not bring the old one back.
    framed_ = view;
    if (frame_) frame_->remove();
    if (!view) return;
    // For a view of a single page, first and last are the same and the box is that one thumbnail.
    const Quad box = Quad::of(home(view->first).united(home(view->last)));
    const std::vector points{box.topLeft - Point{kFrameOverhang, 0}, box.topRight, box.bottomRight, box.bottomLeft,
                             box.topLeft};
    frame_ = smallPageGroup_->add<Line>(points, kFrameWidth, kRed);
    frame_->name = "frame";
}

}  // namespace zel::online
