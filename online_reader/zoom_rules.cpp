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

    if (!screen.landscape()) return rest - (tap - Point{rest.x, screen.halfH}) * (maxrate - spread.rate());

    const Point center{screen.halfW, paging::pageCenterY(screen)};
    const Point offset = tap - center;
    const double growth = spread.rate() * (maxrate - 1);
    Point goal = center - offset * (growth + kExtraShift);
    if (lone) goal.x = center.x - spread.width() * maxrate / 2 - offset.x * growth;
    return goal;
}

}  // namespace zel::online
