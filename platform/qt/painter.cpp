/*
 * Paints a display list in two passes. paint walks the shapes from front to back to find the
 * region of each that can still be seen, then paints those regions from back to front, with a
 * ShapePainter for each shape. Pictures come from copies already in memory. requestPixels asks the
 * loader for them beforehand, and both sides measure with shownSize, so the size requested is the
 * size looked up. screenshot runs the whole sequence and waits for the pixels in between.
 */
#include "platform/qt/painter.h"

#include <QPainter>

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"

namespace zel::qt {
namespace {

constexpr double kFieldTextShare = 0.55;  // of a field's height
constexpr double kLeastRadius = 1.5;      // pixels; a corner less round than this passes for a square one
constexpr double kSoftEdge = 2;           // pixels that smoothing lets the background into a bent picture

QPolygonF polygon(const Quad& quad) {
    return QPolygonF({toQt(quad.topLeft), toQt(quad.topRight), toQt(quad.bottomRight), toQt(quad.bottomLeft)});
}

// The cast is unchecked, so a display list painted here must hold pictures of this type only.
const QtPicture& pictureOf(const ImageLook& look) {
    return static_cast<const QtPicture&>(*look.picture);
}

/// The size of the copy to paint from. A page that curls grows in height, but needs no more pixels for that.
QSize shownSize(const Shape& shape, const Projection& projection) {
    const Quad& quad = shape.quad;
    if (quad.isRect()) return projection.placed(quad.bounds()).size();
    // The shorter of the two sides sets the height: with sides of 800 and 860 it is 800. The width
    // is that of the top edge, but no more than the bounding box has.
    const Size least{std::min(distance(quad.topLeft, quad.topRight), quad.bounds().width()),
                     std::min(distance(quad.topLeft, quad.bottomLeft), distance(quad.topRight, quad.bottomRight))};
    return projection.placed(Rect::at({}, least)).size();
}

/// Pixels well within a bent quad; none if it is mirrored.
QRect core(const Quad& quad, const Projection& projection) {
    // Bounded by the innermost corners: left corners at x = 10 and x = 14 put the left edge at 14.
    // In a mirrored quad the left edge ends up beyond the right one, which leaves nothing.
    const Rect inner{std::max(quad.topLeft.x, quad.bottomLeft.x), std::max(quad.topLeft.y, quad.topRight.y),
                     std::min(quad.topRight.x, quad.bottomRight.x), std::min(quad.bottomLeft.y, quad.bottomRight.y)};
    // The margin is meant in pixels, so it is converted to units first; at 4 pixels per unit it is
    // 0.5.
    const Rect clearOfEdges = inner.grown(-kSoftEdge / projection.pixelsPerUnit());
    return clearOfEdges.empty() ? QRect() : projection.snapped(clearOfEdges);
}

/// The pixels through which nothing behind the shape shows, as far as that is plain to see.
QRect opaquePart(const Shape& shape, const Projection& projection) {
    // The answer may be too small but must not be too large. A pixel claimed wrongly would leave
    // what is behind it unpainted, whereas one left out merely costs some extra painting. Text,
    // lines, fields and rounded or bent boxes therefore claim nothing.
    if (shape.alpha < 1) return {};
    const bool upright = shape.quad.isRect();
    QRect part;
    if (const auto* box = std::get_if<BoxLook>(&shape.look)) {
        if (upright && box->fill.alpha >= 1 && box->cornerRadius <= 0) part = projection.snapped(shape.quad.bounds());
    } else if (const auto* look = std::get_if<ImageLook>(&shape.look)) {
        const QImage& image = pictureOf(*look).imageFor(shownSize(shape, projection));
        // Artwork without pixels paints nothing, so it must not hide what is behind it.
        if (image.isNull() || image.hasAlphaChannel()) return {};
        part = upright ? projection.placed(shape.quad.bounds()) : core(shape.quad, projection);
    }
    return part & projection.snapped(shape.clip);
}

/// Paints one shape, and leaves the painter's state changed.
class ShapePainter {
public:
    ShapePainter(QPainter& painter, const Shape& shape, const Projection& projection, int& blanks)
        : painter_(painter), shape_(shape), projection_(projection), blanks_(blanks) {}

    void operator()(const BoxLook& box) const {
        if (!shape_.quad.isRect()) return fillQuad(toQt(box.fill));
        const double stroke = box.strokeWidth * projection_.pixelsPerUnit();
        const double radius = box.cornerRadius * projection_.pixelsPerUnit();
        // Compared in pixels, not units: a radius of 1 at 1.2 pixels per unit counts as square,
        // but at 2 pixels per unit it is rounded.
        if (radius < kLeastRadius) return paintSquare(box, stroke);

        const QRectF outline = exactBounds();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setBrush(toQt(box.fill));
        painter_.setPen(stroke > 0 ? pen(box.stroke, stroke) : QPen(Qt::NoPen));
        // A corner takes at most half of the shorter side: a radius of 30 on a box of 100 by 40
        // becomes 20.
        const double corner = std::min({radius, outline.width() / 2, outline.height() / 2});
        painter_.drawRoundedRect(outline, corner, corner);
    }

    void operator()(const LineLook& line) const {
        QPolygonF points;
        // The points are mapped here and not by the painter, so the pen's width is in pixels as
        // well.
        for (const Point& point : line.points) points << projection_.transform().map(toQt(point));
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(pen(line.color, line.width * projection_.pixelsPerUnit()));
        painter_.drawPolyline(points);
    }

    void operator()(const TextLook& text) const {
        if (!mapOntoQuad(toQt(text.layout->size()))) return;
        painter_.setPen(toQt(text.color));
        static_cast<const QtTextLayout&>(*text.layout).paint(painter_);
    }

    void operator()(const ImageLook& look) const {
        const QtPicture& picture = pictureOf(look);
        const QImage& image = picture.imageFor(shownSize(shape_, projection_));
        if (image.isNull()) {
            ++blanks_;
            // A page without pixels appears as white paper, bent like the page itself, while
            // artwork lets the background show. Both count as blank.
            if (!picture.artwork) (*this)(BoxLook{kWhite});
            return;
        }
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        if (shape_.quad.isRect()) {
            // This is the rectangle that shownSize measured, so a copy made for it is drawn
            // without scaling.
            painter_.drawImage(projection_.placed(shape_.quad.bounds()), image);
        } else if (mapOntoQuad(image.size())) {
            painter_.setRenderHint(QPainter::Antialiasing);
            painter_.drawImage(QPoint(), image);
        }
    }

    /// In a window the real field lies over this.
    void operator()(const FieldLook& field) const {
        const QRect box = crispBounds();
        painter_.fillRect(box, Qt::white);
        painter_.setPen(Qt::black);
        painter_.setFont(fieldFont(box.height()));
        // The space in front keeps the text off the field's left edge.
        painter_.drawText(box, Qt::AlignVCenter, u' ' + QString::fromStdString(field.shown));
    }

private:
    static QPen pen(const Color& color, double width) {
        return {toQt(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
    }

    QRectF exactBounds() const { return projection_.transform().mapRect(toQt(shape_.quad.bounds())); }

    /// On whole pixels, and at least one of them, so that a hairline neither blurs nor vanishes.
    QRect crispBounds() const {
        const QRect bounds = projection_.snapped(shape_.quad.bounds());
        return {bounds.topLeft(), bounds.size().expandedTo({1, 1})};
    }

    /// From whole pixels, which is crisper and several times cheaper than a smoothed path.
    void paintSquare(const BoxLook& box, double stroke) const {
        const QRect bounds = crispBounds();
        painter_.fillRect(bounds, toQt(box.fill));
        if (stroke <= 0) return;
        const int width = std::max(1, qRound(stroke));
        // The stroke straddles the edge, with the odd pixel inside: a width of 3 puts 1 pixel
        // outside and 2 inside, and a width of 1 lies wholly inside.
        const QRect outer = bounds + QMargins(1, 1, 1, 1) * (width / 2);
        const QRect inner = outer - QMargins(width, width, width, width);
        // The region splits the frame into rectangles that do not overlap, so a translucent stroke
        // is not doubled at the corners. If the box is thinner than its stroke, inner is empty and
        // the stroke covers everything.
        for (const QRect& side : QRegion(outer) - inner) painter_.fillRect(side, toQt(box.stroke));
    }

    void fillQuad(const QColor& color) const {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(color);
        painter_.drawPolygon(projection_.transform().map(polygon(shape_.quad)));
    }

    /// Makes the box from the origin to `size` land on the quad.
    bool mapOntoQuad(QSizeF size) const {
        // An empty size would mean a division by zero below.
        if (size.isEmpty()) return false;
        QTransform fromSquare;
        if (shape_.quad.isRect()) {
            const QRectF bounds = exactBounds();
            fromSquare.translate(bounds.x(), bounds.y()).scale(bounds.width(), bounds.height());
        } else if (!QTransform::squareToQuad(projection_.transform().map(polygon(shape_.quad)), fromSquare)) {
            // No projection leads onto such a quad, and the callers then paint nothing.
            return false;
        }
        // Points are first divided by the size and then sent from the unit square to the quad. In
        // a box of 200 by 100, the point (100, 50) becomes (0.5, 0.5). The result is combined with
        // the transform that the painter already has.
        painter_.setTransform(fromSquare.scale(1 / size.width(), 1 / size.height()), true);
        return true;
    }

    QPainter& painter_;
    const Shape& shape_;
    const Projection& projection_;
    int& blanks_;
};

}  // namespace

QFont fieldFont(int height) {
    // A field 40 pixels high gets text of 22 pixels. The minimum is there because Qt accepts no
    // pixel size below 1.
    return appFont(std::max(1, qRound(height * kFieldTextShare)));
}

void requestPixels(const DisplayList& list, const Projection& projection, QtPictures& pictures) {
    std::vector<Showing> scene;
    for (const Shape& shape : list) {
        if (const auto* look = std::get_if<ImageLook>(&shape.look)) {
            // The list holds its pictures as const, but the loader has to change their copies.
            auto picture = std::static_pointer_cast<QtPicture>(std::const_pointer_cast<Picture>(look->picture));
            scene.push_back({std::move(picture), shownSize(shape, projection), shape.quad.isRect()});
        }
    }
    std::ranges::reverse(scene);  // what is in front matters most
    pictures.show(std::move(scene), projection.screen().size());
}

std::optional<QSize> sizeOnStage(const Picture& picture, const Stage& stage, const Projection& projection) {
    const auto size = stage.sizeOf(picture);
    return size ? std::optional(projection.placed(Rect::at({}, *size)).size()) : std::nullopt;
}

int paint(QPainter& painter, const DisplayList& list, const Projection& projection, const QRect& area) {
    // From the front, to find what is left to be seen of each shape.
    std::vector<std::pair<const Shape*, QRegion>> visible;
    QRegion uncovered(area);
    for (auto shape = list.rbegin(); shape != list.rend() && !uncovered.isEmpty(); ++shape) {
        const QRect reach = projection.touched(shape->extent());
        // Taken before the shape's own opaque part is removed below, or the shape would hide
        // itself.
        QRegion part = uncovered & (reach & projection.snapped(shape->clip));
        if (part.isEmpty()) continue;
        // Holds a pointer into the list, which must stay unchanged until the second pass is over.
        visible.emplace_back(&*shape, std::move(part));
        uncovered -= opaquePart(*shape, projection);
    }

    // What is left includes the ground beneath translucent and smoothed shapes. They blend with
    // it, so the black has to be there before them.
    for (const QRect& bare : uncovered) painter.fillRect(bare, Qt::black);
    int blanks = 0;
    std::ranges::reverse(visible);
    for (const auto& [shape, part] : visible) {
        painter.save();
        // Set while the painter still works in pixels, before the shape brings in a transform of
        // its own.
        painter.setClipRegion(part);
        painter.setOpacity(shape->alpha);
        std::visit(ShapePainter(painter, *shape, projection, blanks), shape->look);
        painter.restore();
    }
    return blanks;
}

QImage screenshot(const DisplayList& list, const Viewport& viewport, QSize pixels, QtPictures& pictures) {
    const Projection projection(viewport, pixels);
    requestPixels(list, projection, pictures);
    // Has to stand between the request and the painting, since paint does not wait and would leave
    // blanks.
    pictures.waitUntilDecoded();

    // The image starts with undefined pixels; paint covers the whole area, so no clearing is
    // needed.
    QImage image(pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, list, projection, image.rect());
    painter.end();
    return image;
}

}  // namespace zel::qt
