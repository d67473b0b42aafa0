#include "paging/fold.h"

#include <algorithm>
#include <cmath>

namespace zel::paging {
namespace {

constexpr double kShadowLift = 0.25;      // of the leaf's
constexpr double kLeftShadowWidth = 0.9;  // of the width of a leaf hinged at the right

double folded(const Fold& fold) {
    return std::clamp(fold.share, 0.0, 1.0);
}

/// As a share of the page's width.
double lift(const Fold& fold) {
    return std::sin(std::acos(1 - folded(fold)) * fold.liftFactor);
}

}  // namespace

Quad Fold::leafCorners() const {
    const double inwards = folded(*this) * page.width;
    const Point edge{hinge == Hinge::Left ? -inwards : inwards, -lift(*this) * page.width};
    return hinge == Hinge::Left ? Quad{.bottomRight = edge, .topRight = edge}
                                : Quad{.topLeft = edge, .bottomLeft = edge};
}

Quad Fold::shadowCorners(Size shadow, const ShadowStyle& style) const {
    // Past a share of 1 the picture is mirrored onto the left of its hinge.
    const double inwards =
        hinge == Hinge::Left ? std::min(1.0, style.lead * folded(*this)) : 1 + kLeftShadowWidth * (1 - folded(*this));
    const double x = -inwards * shadow.width;
    const double y = -lift(*this) * kShadowLift * (style.liftByHeight ? 1 : page.width / page.height) * shadow.height;
    return {.bottomLeft = {0, style.liftsAtHinge ? y : 0}, .bottomRight = {x, y}, .topRight = {x, 0}};
}

}  // namespace zel::paging
