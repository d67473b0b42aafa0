/*
 * Fits a viewport into a window or image of another shape and converts between the two. The
 * constructor fixes one scale and one offset, and the later conversions go through that transform,
 * to content units or to whole pixels. The pixel rectangles differ in what they keep: a margin,
 * shared edges or a constant size.
 */
#include "platform/qt/projection.h"

#include "platform/qt/convert.h"

namespace zel::qt {
namespace {

constexpr double kFarthest = 1e6;  // pixels; keeps wild coordinates within an int
constexpr double kNoise = 0.01;    // pixels that a size may be off by rounding errors
constexpr int kBleed = 2;          // pixels that smoothing and snapping may add around a shape

int nearest(double pixels) {
    // Halves go up below zero too: -2.5 gives -2, as 2.5 gives 3.
    return std::isnan(pixels) ? 0 : static_cast<int>(std::floor(std::clamp(pixels, -kFarthest, kFarthest) + 0.5));
}

}  // namespace

Projection::Projection(const Viewport& viewport, QSize pixels) {
    const QSize room = pixels.expandedTo({1, 1});
    const double scale = std::min(room.width() / viewport.width(), room.height() / viewport.height());
    const QSize size(nearest(viewport.width() * scale), nearest(viewport.height() * scale));
    screen_ = {QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size};
    transform_.translate(screen_.x(), screen_.y()).scale(scale, scale).translate(-viewport.left(), -viewport.top());
}

Point Projection::toContent(QPointF pixel) const {
    const QPointF point = transform_.inverted().map(pixel);
    return {point.x(), point.y()};
}

QRect Projection::touched(const Rect& area) const {
    return area.empty() ? QRect() : snapped(area).adjusted(-kBleed, -kBleed, kBleed, kBleed);
}

QRect Projection::snapped(const Rect& area) const {
    const QRectF exact = transform_.mapRect(toQt(area));
    // A QRect includes its last pixel, hence the - 1: edges at 10 and 20 give pixels 10 to 19, and
    // a neighbour begins at 20.
    return {QPoint(nearest(exact.left()), nearest(exact.top())),
            QPoint(nearest(exact.right()) - 1, nearest(exact.bottom()) - 1)};
}

QRect Projection::placed(const Rect& area) const {
    const auto covering = [this](double units) {
        // 100.004 pixels stay 100, while 100.3 become 101.
        return std::max(1, nearest(std::ceil(units * pixelsPerUnit() - kNoise)));
    };
    return {snapped(area).topLeft(), QSize(covering(area.width()), covering(area.height()))};
}

}  // namespace zel::qt
