// Where a zoomed view may lie: when it leaves a gap at an edge, where it springs back to, and when it has been
// dragged far enough to turn.
#pragma once

#include <optional>

#include "paging/pagination.h"
#include "platform/viewport.h"

namespace zel::paging {

/// The screen edges that a zoomed view is to be brought back to.
struct Gaps {
    bool right = false;
    bool left = false;
    bool top = false;
    bool bottom = false;

    bool any() const { return right || left || top || bottom; }
    Gaps operator|(const Gaps& g) const { return {right || g.right, left || g.left, top || g.top, bottom || g.bottom}; }
};

/// The share of a width by which a lone page may stray towards its open side.
inline constexpr double kLonePageSlack = 0.67;

struct ZoomedView {
    Viewport screen;
    Rect pages;  ///< the bounds of the page or spread
    bool isFirst = false;
    bool isLast = false;
    bool lone = true;

    bool landscapeCover() const { return screen.landscape() && isFirst; }
    bool landscapeLoneLast() const { return screen.landscape() && lone && !isFirst; }
    /// The line down to which the pages must reach.
    double bottomLimit() const { return screen.landscape() ? 2 * screen.halfH + screen.top() : screen.bottom(); }
};

/// The gaps that the view leaves as it lies.
Gaps gapsOf(const ZoomedView& view);

/// The signed way to the place where each gap is closed.
struct SpringWays {
    double right;
    double left;
    double top;
    double bottom;
};
SpringWays springWays(const ZoomedView& view);

/// The turn that letting go here asks for: the view was dragged a third of the screen in from an edge.
std::optional<TurnDir> turnAskedBy(const ZoomedView& view);

}  // namespace zel::paging
