// Where the online reader's zoom differs from the book reader's.
#pragma once

#include "paging/spread.h"
#include "paging/zoom_geometry.h"

namespace zel::online {

/// The gaps of a view that a finger lets go. It leaves slack at the book's ends in portrait too.
paging::Gaps releaseGaps(const paging::ZoomedView& view);

/// The position that a double tap at `tap` zooms a resting view in to, so that about that spot stays in sight.
Point zoomInGoal(const Viewport& screen, const paging::Spread& spread, Point tap);

}  // namespace zel::online
