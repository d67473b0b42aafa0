// Which pages of a view to fetch on demand. `stored` answers whether page n is on disk.
#pragma once

#include <functional>
#include <optional>

#include "paging/pagination.h"

namespace zel::paging {

struct PageFetch {
    int page = 1;
    bool pair = false;  ///< and then the page after it, if the book has one
};

using Stored = std::function<bool(int n)>;

/// Just what is missing.
inline std::optional<PageFetch> missingPages(View view, const Stored& stored) {
    if (!stored(view.first)) return PageFetch{view.first, !view.lone() && !stored(view.last)};
    if (!stored(view.last)) return PageFetch{view.last};
    return std::nullopt;
}

/// After a turn, a missing left-hand page is fetched as a pair whatever the state of the other.
inline std::optional<PageFetch> missingAfterTurn(View view, bool landscape, const Stored& stored) {
    auto fetch = missingPages(view, stored);
    if (fetch) fetch->pair = landscape && fetch->page % 2 == 0;
    return fetch;
}

}  // namespace zel::paging
