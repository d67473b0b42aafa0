// The geometry of the page curl: a leaf's free edge moves in towards its hinge and lifts on the way.
#pragma once

#include "platform/geometry.h"

namespace zel::paging {

/// The edge at which a leaf is bound.
enum class Hinge { Left, Right };

/// The shadow is a picture that lies under the leaf, hinged at its left edge, and lifts less than the leaf does.
struct ShadowStyle {
    double lead = 1;            ///< how much faster than a leaf hinged at the left it folds in
    bool liftByHeight = false;  ///< its lift is measured on the page's height rather than its width
    bool liftsAtHinge = false;  ///< its whole bottom edge lifts, not only the free corner
};

struct Fold {
    Size page;  ///< in the page's own pixels
    Hinge hinge = Hinge::Left;
    double share = 0;   ///< from 0, lying flat, to 1, standing on its hinge; held within that range
    double liftFactor;  ///< the free edge rises by the sine of this share of the leaf's angle

    /// Corner offsets, in the page's pixels.
    Quad leafCorners() const;
    /// Corner offsets, in the pixels of a shadow picture of size `shadow`.
    Quad shadowCorners(Size shadow, const ShadowStyle& style) const;
};

}  // namespace zel::paging
