#include "paging/zoom_geometry.h"

namespace zel::paging {
namespace {

constexpr double kTurnLine = 0.33;  // of the screen's width

}  // namespace

Gaps gapsOf(const ZoomedView& view) {
    const auto& [screen, pages, isFirst, isLast, lone] = view;
    Gaps gaps{.right = pages.xMax<screen.right(), .left = pages.xMin> screen.left(),
              .top = pages.yMin > screen.top(),
              .bottom = pages.yMax < view.bottomLimit()};
    if (view.landscapeCover()) gaps.left = pages.xMax > screen.right() + kLonePageSlack * pages.width();
    if (view.landscapeLoneLast()) gaps.right = pages.xMin < screen.left() - kLonePageSlack * screen.width();
    return gaps;
}

SpringWays springWays(const ZoomedView& view) {
    const auto& [screen, pages, isFirst, isLast, lone] = view;
    SpringWays ways{.right = screen.right() - pages.xMax,
                    .left = screen.left() - pages.xMin,
                    .top = screen.top() - pages.yMin,
                    .bottom = view.bottomLimit() - pages.yMax};
    if (view.landscapeCover()) ways.left = screen.halfW - pages.xMin;
    if (view.landscapeLoneLast()) ways.right = screen.left() - screen.width() / 2 - pages.xMin;
    return ways;
}

std::optional<TurnDir> turnAskedBy(const ZoomedView& view) {
    const double inset = kTurnLine * view.screen.width();
    if (!view.isLast && view.pages.xMax < view.screen.right() - inset) return TurnDir::Forward;
    if (!view.isFirst && view.pages.xMin > view.screen.left() + inset) return TurnDir::Backward;
    return std::nullopt;
}

}  // namespace zel::paging
