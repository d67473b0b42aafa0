// Which pages are seen together: one in portrait; in landscape an even page and the odd one after it, with the cover
// and an even last page alone.
#pragma once

#include <algorithm>
#include <optional>

namespace zel::paging {

/// Forward is towards higher pages: the finger and the pages move left.
enum class TurnDir { Forward, Backward };

struct View {
    int first = 1;
    int last = 1;

    constexpr bool lone() const { return first == last; }
    constexpr bool holds(int page) const { return first <= page && page <= last; }
    friend bool operator==(const View&, const View&) = default;
};

struct Pagination {
    int maxPage = 1;
    bool landscape = false;

    /// A page outside the book is held within it.
    constexpr View viewOf(int page) const {
        page = std::clamp(page, 1, maxPage);
        if (!landscape) return {page, page};
        return {std::max((page | 1) - 1, 1), std::min(page | 1, maxPage)};
    }

    constexpr std::optional<View> beside(View view, TurnDir turnDir) const {
        const int page = turnDir == TurnDir::Forward ? view.last + 1 : view.first - 1;
        if (page < 1 || page > maxPage) return std::nullopt;
        return viewOf(page);
    }

    /// The curl gives way to the slide at both ends of the book.
    constexpr bool curls(View view) const { return view.first > 1 && view.last < maxPage; }
};

}  // namespace zel::paging
