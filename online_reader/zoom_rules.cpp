#include "online_reader/zoom_rules.h"

#include "shell/store.h"

namespace zel::online {
namespace {

constexpr double kExtraShift = 0.56;  // of the tap's distance from the centre, in landscape

}  // namespace

paging::Gaps releaseGaps(const paging::ZoomedView& view) {
    const auto& [screen, pages, isFirst, isLast, lone] = view;
    paging::Gaps gaps = paging::gapsOf(view);
    if (isFirst) {
        gaps.left = pages.xMax > screen.width() + paging::kLonePageSlack * pages.width();
    } else if (isLast && lone) {
        gaps.right = pages.xMin < screen.left() - paging::kLonePageSlack * screen.width();
    }
    gaps.bottom = pages.yMax < screen.top() + screen.content().height;
    return gaps;
}

Point zoomInGoal(const Viewport& screen, const paging::Spread& spread, Point tap) {
    const Point rest = spread.restPosition();
    const bool lone = spread.view().lone();
    if (lone && !spread.covers(tap)) return rest;

    // Grown by the zoom factor, the tapped spot moves away from the page's left edge by the factor less one times its
    // distance from it, which the goal takes back. Up and down that distance is taken from the screen's middle.
    if (!screen.landscape()) return rest - (tap - Point{rest.x, screen.halfH}) * (maxrate - 1);

    const Point center{screen.halfW, paging::pageCenterY(screen)};
    const Point offset = tap - center;
    const double growth = spread.rate() * (maxrate - 1);
    Point goal = center - offset * (growth + kExtraShift);
    if (lone) goal.x = center.x - spread.width() * maxrate / 2 - offset.x * growth;
    return goal;
}

}  // namespace zel::online
