// Where the app's screen lies among the pixels of a window or an image: as large as fits, and centred.
#pragma once

#include <QRect>
#include <QTransform>

#include "platform/viewport.h"

namespace zel::qt {

class Projection {
public:
    Projection(const Viewport& viewport, QSize pixels);

    const QRect& screen() const { return screen_; }
    const QTransform& transform() const { return transform_; }
    double pixelsPerUnit() const { return transform_.m11(); }

    Point toContent(QPointF pixel) const;
    /// Every pixel that painting within `area` may touch.
    QRect touched(const Rect& area) const;
    /// With each edge on the nearest pixel border.
    QRect snapped(const Rect& area) const;
    /// The same, but of a size that does not depend on the position and leaves no gap to a neighbour.
    QRect placed(const Rect& area) const;

private:
    QRect screen_;
    QTransform transform_;
};

}  // namespace zel::qt
