/*
 * Paints five landscapes with simple filled shapes on a canvas of 1000 by 1300, where y grows
 * downwards. A table maps each Scenery to its painting function and its two inks. The painting
 * functions draw from back to front through an Easel, which wraps the caller's painter and a
 * random generator started from the seed. Later shapes cover earlier ones, so the order of the
 * calls is the depth of the picture. Shapes may run over the edge of the canvas, and clipping is
 * left to the caller.
 */
#include "simulator/service/scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace zel::sim {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

using Outline = std::function<double(double x)>;

// A colour built from a plain 0xRRGGBB number is opaque, so the alpha has to be set afterwards.
QColor faded(QRgb colour, double alpha) {
    QColor result(colour);
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

QLinearGradient downwards(double top, double bottom, const QGradientStops& stops) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops(stops);
    return gradient;
}

/// The few strokes that all the pictures are made of.
class Easel {
public:
    Easel(QPainter& painter, int seed) : painter_(painter), random_(seed) {}

    // Includes low but not high. Each call advances the generator, so adding, removing or moving
    // one changes what is drawn after it for the same seed.
    double between(double low, double high) { return low + random_.bounded(high - low); }

    void box(const QRectF& area, const QBrush& brush) { painter_.fillRect(area, brush); }
    void wash(double top, const QBrush& brush) { box({0, top, kCanvasWidth, kCanvasHeight - top}, brush); }

    void shape(const QList<QPointF>& corners, const QBrush& brush) {
        QPainterPath path;
        path.addPolygon(corners);
        painter_.fillPath(path, brush);
    }

    void oval(QPointF centre, double rx, double ry, const QBrush& brush) {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        painter_.fillPath(path, brush);
    }

    void disc(QPointF centre, double radius, const QBrush& brush) { oval(centre, radius, radius, brush); }

    // The halos go from large to small beneath the disc. Where both lie over each other their 13
    // per cent add up to about 24, which makes the glow fall off in two steps.
    void sun(QPointF centre, double radius, QRgb colour) {
        for (const double halo : {1.75, 1.35}) disc(centre, radius * halo, faded(colour, 0.13));
        disc(centre, radius, QColor(colour));
    }

    // Cuts a smaller circle, shifted to the upper left, out of the full one, which leaves the
    // lower right lit. As the paths are subtracted, the sky shows through the gap instead of a
    // painted disc.
    void crescent(QPointF centre, double radius, QRgb colour) {
        QPainterPath lit;
        QPainterPath dark;
        lit.addEllipse(centre, radius, radius);
        dark.addEllipse(centre + QPointF(-0.42, -0.25) * radius, radius * 0.88, radius * 0.88);
        painter_.fillPath(lit - dark, QColor(colour));
    }

    // Five birds 46 apart, from 92 left of the given point to 92 right of it. Each is two curves
    // that meet in the body.
    void birds(QPointF around, QRgb colour) {
        for (int i = 0; i < 5; ++i) {
            const QPointF at = around + QPointF(i * 46 - 92, between(-45, 45));
            const double wing = between(11, 19);
            QPainterPath path(at + QPointF(-wing, -wing / 3));
            path.quadTo(at + QPointF(-wing / 3, -wing / 1.6), at);
            path.quadTo(at + QPointF(wing / 3, -wing / 1.4), at + QPointF(wing, -wing / 2));
            painter_.strokePath(path, QPen(QColor(colour), 2.4, Qt::SolidLine, Qt::RoundCap));
        }
    }

    /// A line of hills about `level`. Each octave adds finer detail.
    Outline ridge(double level, double height, double length, int octaves) {
        // The phase is drawn once and copied into the function, so the outline can be sampled
        // again and gives the same hills. With a height of 58 and 5 octaves the waves reach 58,
        // 24.4, 10.2, 4.3 and 1.8, so the line stays within 99 of its level.
        const double phase = between(0, 100);
        return [=](double x) {
            double y = level;
            for (int k = 0; k < octaves; ++k) {
                y +=
                    height * std::pow(0.42, k) * std::sin(x * kFullTurn / length * std::pow(2.13, k) + phase * (k + 1));
            }
            return y;
        };
    }

    // Fills everything from the outline to the bottom of the canvas. The two lower corners come
    // first, right then left, so that the outline, sampled from left to right, closes the shape
    // without crossing itself.
    void land(const Outline& outline, const QBrush& brush) {
        QList<QPointF> corners{{kCanvasWidth, kCanvasHeight}, {0, kCanvasHeight}};
        for (int x = 0; x <= kCanvasWidth; x += 2) corners.append(QPointF(x, outline(x)));
        shape(corners, brush);
    }

private:
    QPainter& painter_;
    QRandomGenerator random_;
};

void paintTower(Easel& easel, QPointF foot) {
    // The half width shrinks from 46 at the foot to 27.8 at a height of 280. The red bands use the
    // same formula as the white body, so their edges lie on its edges.
    const auto band = [&](double from, double to, const QColor& colour) {
        const double low = 46 - from * 0.065;
        const double high = 46 - to * 0.065;
        easel.shape({foot + QPointF(-low, -from), foot + QPointF(low, -from), foot + QPointF(high, -to),
                     foot + QPointF(-high, -to)},
                    colour);
    };
    const QColor iron(0x141d33);
    const QPointF lamp = foot - QPointF(0, 302);
    QLinearGradient beam(lamp, lamp - QPointF(720, 0));
    beam.setStops({{0, faded(0xfff1c4, 0.7)}, {1, faded(0xfff1c4, 0)}});
    // The beam comes before the tower, so that it seems to start behind the lantern. It fades to
    // nothing 720 to the left.
    easel.shape({lamp, lamp + QPointF(-720, -85), lamp + QPointF(-720, 70)}, beam);
    band(0, 280, QColor(0xfbf0dc));
    band(70, 120, QColor(0xc4483f));
    band(175, 225, QColor(0xc4483f));
    easel.box({lamp + QPointF(-20, -20), QSizeF(40, 40)}, QColor(0xffdf8a));
    easel.sun(lamp, 15, 0xfffbe8);
    easel.box({lamp + QPointF(-38, 18), QSizeF(76, 10)}, iron);
    easel.shape({lamp + QPointF(-30, -19), lamp + QPointF(0, -50), lamp + QPointF(30, -19)}, iron);
    // Measured down from the lamp, these windows begin at heights 256 and 156 above the foot, in
    // the white parts between and above the red bands.
    for (const double drop : {46, 146}) easel.box({lamp + QPointF(-5, drop), QSizeF(10, 18)}, iron);
}

void paintLighthouse(Easel& easel) {
    constexpr double kHorizon = 960;
    easel.wash(0, downwards(0, kHorizon, {{0, 0x14213d}, {0.5, 0x3d4a78}, {0.8, 0xc9767a}, {1, 0xfbc687}}));
    const double sunX = easel.between(200, 400);
    easel.sun({sunX, kHorizon - easel.between(15, 70)}, 82, 0xffe9b8);
    easel.wash(kHorizon, downwards(kHorizon, kCanvasHeight, {{0, 0x4a6489}, {1, 0x14233f}}));
    // The sun's reflection: rows lie further apart, stray more to the sides and grow fainter
    // towards the viewer. The last row is 21, where the opacity is still 0.9 - 0.777 = 0.123. More
    // rows would soon take it below zero.
    for (int row = 0; row < 22; ++row) {
        const double y = kHorizon + 7 + row * (8 + row * 0.25);
        easel.oval({sunX + easel.between(-4, 4) * row, y}, easel.between(35, 95), 2,
                   faded(0xffdca0, 0.9 - row * 0.037));
        easel.oval({easel.between(0, kCanvasWidth), y}, easel.between(30, 80), 1.5, faded(0xffffff, 0.14));
    }
    easel.birds({easel.between(250, 450), 775}, 0x252b4d);
    paintTower(easel, {770, 965});
    for (const auto& [edge, top, colour] : {std::tuple(590, 945, 0x1a2440), {730, 1080, 0x0e1529}}) {
        const Outline crags = easel.ridge(top, 7, 190, 3);
        // The added term is a smooth step: nearly 420 left of the edge, which drops the rock below
        // the canvas, and nearly 0 right of it. Under the tower at x = 770 the first rock is
        // lowered by only about 2, so it stands above the foot at 965 and hides it.
        easel.land([&, edge = edge](double x) { return crags(x) + 420 / (1 + std::exp((x - edge) / 34)); },
                   QColor(colour));
    }
}

void paintTree(Easel& easel, QPointF foot, double size) {
    // The crown's radius equals the trunk's height, so its lower edge is 0.45 of the size above
    // the ground and overlaps the trunk.
    const QPointF crown = foot - QPointF(0, size * 1.45);
    easel.oval(foot, size * 0.8, size * 0.11, faded(0x16301f, 0.22));
    easel.box({foot - QPointF(size * 0.08, size), QSizeF(size * 0.16, size)}, QColor(0x4b3526));
    easel.disc(crown, size, QColor(0x2b5539));
    easel.disc(crown - QPointF(0.1, 0.1) * size, size * 0.84, QColor(0x3b6b44));
    constexpr double kGoldenAngle = 2.4;
    const double twist = easel.between(0, kFullTurn);
    for (int fruit = 0; fruit < 10; ++fruit) {
        const double angle = twist + fruit * kGoldenAngle;
        // Turning by the golden angle while the distance grows with the square root spreads the
        // fruit evenly. The last one lies 0.26 * sqrt(9.5) = 0.80 of the size from the middle,
        // still inside the crown.
        const QPointF offset = QPointF(std::cos(angle), std::sin(angle)) * size * 0.26 * std::sqrt(fruit + 0.5);
        easel.disc(crown + offset, size * 0.09, QColor(0xf6c945));
    }
}

void paintOrchard(Easel& easel) {
    easel.wash(0, downwards(0, 900, {{0, 0xfbf3dc}, {1, 0xf7d9a0}}));
    easel.sun({easel.between(300, 700), 770}, 105, 0xf0a23c);
    easel.birds({easel.between(150, 850), 640}, 0x6b5a3a);
    int depth = 0;
    for (const QRgb colour : {0xc9c98a, 0xa9b96e, 0x86a558, 0x628c4b}) {
        const Outline hill = easel.ridge(830 + depth * 105, 32, 900, 2);
        easel.land(hill, QColor(colour));
        const double size = 10 + depth * depth * 6.5 + depth * 4;
        // The furthest hill stays bare, and the others get trees of size 20.5, 44 and 80.5. Steps
        // of at least 4.2 sizes keep crowns, at most 2.2 sizes wide, from touching. Feet are set a
        // little below the ridge, on the slope.
        for (double x = easel.between(30, 150); depth > 0 && x < kCanvasWidth; x += size * easel.between(4.2, 6)) {
            paintTree(easel, {x, hill(x) + size * 0.6}, size * easel.between(0.85, 1.1));
        }
        ++depth;
    }
}

void paintHouse(Easel& easel, const QRectF& front, const QColor& colour) {
    const double gable = easel.between(35, 80);
    easel.box({front.left() + 14, front.top() - gable * 0.85, 13, gable}, colour);
    easel.shape({front.bottomLeft(),
                 front.topLeft(),
                 {front.center().x(), front.top() - gable},
                 front.topRight(),
                 front.bottomRight()},
                colour);
    // Windows scale with the width of the house, not its height. About four in ten are lit, and
    // the dark ones are barely lighter than the wall.
    for (int floor = 0; floor < 4; ++floor) {
        for (const double across : {0.3, 0.7}) {
            const bool lit = easel.between(0, 1) < 0.4;
            easel.box({front.left() + front.width() * (across - 0.07), front.top() + 16 + floor * front.width() * 0.42,
                       front.width() * 0.14, front.width() * 0.21},
                      lit ? faded(0xffd479, easel.between(0.75, 1)) : faded(0xffffff, 0.06));
        }
    }
}

void paintRooftops(Easel& easel) {
    easel.wash(0, downwards(0, 1000, {{0, 0x120f2e}, {0.6, 0x33286b}, {1, 0x9a5f9c}}));
    for (int star = 0; star < 260; ++star) {
        const QPointF at(easel.between(0, kCanvasWidth), easel.between(0, 900));
        // Stars that would fall behind the title are dropped, not moved, so fewer than 260 are
        // painted.
        const bool behindTitle = at.y() > 110 && at.y() < kSkyHeight && at.x() > 80 && at.x() < 920;
        if (!behindTitle) easel.disc(at, easel.between(0.7, 2.3), faded(0xfff4d6, easel.between(0.3, 1)));
    }
    easel.crescent({easel.between(250, 780), 685}, 70, 0xffe9b0);
    int depth = 0;
    for (const QRgb colour : {0x4a3878, 0x2c2257, 0x15112f}) {
        // Starts up to 50 left of the canvas, so that the row does not begin with a whole house
        // each time. Nearer rows have wider houses.
        for (double x = -easel.between(0, 50); x < kCanvasWidth;) {
            const double width = easel.between(62, 88) + depth * 28;
            // The extra unit of width overlaps the next house and hides the seam. A height of 500
            // takes even the highest front, at 845, past the bottom of the canvas.
            paintHouse(easel, {x, 880 + depth * 125 + easel.between(-35, 45), width + 1, 500}, QColor(colour));
            x += width;
        }
        ++depth;
    }
}

void paintFerry(Easel& easel, QPointF at) {
    const QColor ink(0x1f2a2e);
    // Corners are given relative to `at`, with negative y above it. The list is taken by value
    // because it is shifted in place.
    const auto part = [&](QList<QPointF> corners) {
        for (QPointF& corner : corners) corner += at;
        easel.shape(corners, ink);
    };
    easel.oval(at + QPointF(-14, -5), 30, 18, QColor(0x5c5646));
    part({{-88, -14}, {-50, -3}, {50, -3}, {90, -17}, {56, 13}, {-56, 13}});
    part({{36, 0}, {41, -38}, {49, -38}, {54, 0}});
    part({{28, -37}, {45, -51}, {62, -37}});
    part({{38, -72}, {40, -73}, {94, 30}, {91, 30}});
    for (int ripple = 0; ripple < 5; ++ripple) {
        easel.oval(at + QPointF(easel.between(-35, 35), 21 + ripple * 10), 95 - ripple * 14, 1.3,
                   faded(0x1f2a2e, 0.25));
    }
}

void paintMountains(Easel& easel) {
    constexpr QRgb kMist = 0xf3ecdb;
    easel.wash(0, QColor(kMist));
    easel.disc({easel.between(250, 750), 650}, 72, QColor(0xc8432f));
    int depth = 0;
    for (const QRgb colour : {0xa9bcb8, 0x7c9a99, 0x4c7174, 0x25454b}) {
        const double level = 740 + depth * 85;
        // Each range fades into the colour of the background by 130 below its level, so mist seems
        // to lie between it and the next, which begins only 85 lower.
        easel.land(easel.ridge(level, 58, 400 + depth * 70, 5),
                   downwards(level - 80, level + 130, {{0, colour}, {1, kMist}}));
        ++depth;
    }
    easel.birds({easel.between(150, 850), 625}, 0x1f2a2e);
    paintFerry(easel, {easel.between(300, 700), 1145});
}

void paintPaperBoat(Easel& easel) {
    easel.wash(0, downwards(0, 950, {{0, 0xe8604c}, {1, 0xfbc490}}));
    easel.sun({500, 830}, 165, 0xfff0c9);
    // As y grows downwards, the absolute sine hangs round troughs, 34 deep, between sharp crests
    // at `level`, about 163 apart. The outline is filled twice, the second time 6 lower, which
    // leaves a pale rim of foam.
    const auto wave = [&](double level, QRgb colour) {
        const double shift = easel.between(0, 200);
        const auto crests = [=](double x) { return level + 34 * std::abs(std::sin((x + shift) / 52)); };
        easel.land(crests, QColor(0xeaf7f0));
        easel.land([=](double x) { return crests(x) + 6; }, QColor(colour));
    };
    wave(890, 0x7cc7bd);
    wave(950, 0x4aaba9);
    // The boat's corners are relative to a point on the water, about which the whole boat tilts by
    // up to 9 degrees.
    const QTransform afloat = QTransform::fromTranslate(500, 960).rotate(easel.between(-9, 9));
    const auto fold = [&](const QPolygonF& corners, QRgb colour) { easel.shape(afloat.map(corners), QColor(colour)); };
    fold({{-245, -75}, {0, -45}, {245, -75}, {0, 40}}, 0xb9c2cc);
    // This half of the sail reaches one unit past the middle, so that no background shines through
    // where the two halves meet.
    fold({{0, -225}, {-125, 0}, {1, 0}}, 0xffffff);
    fold({{0, -225}, {125, 0}, {0, 0}}, 0xd9dfe6);
    fold({{-245, -75}, {0, -12}, {245, -75}, {140, 100}, {-140, 100}}, 0xf4f5f5);
    fold({{245, -75}, {0, -12}, {140, 100}}, 0xe2e6ea);
    // The nearer waves follow the boat, so that it sits in the water and not on top of it.
    wave(1015, 0x2b8c96);
    wave(1095, 0x1c6c80);
    wave(1185, 0x144d66);
}

struct Motif {
    void (*paint)(Easel&);
    Inks inks;
};

/// In the order of Scenery.
constexpr Motif kMotifs[] = {{paintLighthouse, {0xfdf1d8, 0x9c3d38}},
                             {paintOrchard, {0x27492f, 0x3b6b44}},
                             {paintRooftops, {0xffe3a1, 0x4f3a8c}},
                             {paintMountains, {0x1f2a2e, 0xb23a28}},
                             {paintPaperBoat, {0xfffaf0, 0x1c6c80}}};

}  // namespace

// The enum value is the index into the table and is not checked, so a new Scenery needs an entry
// at the same place.
Inks inksOf(Scenery scenery) {
    return kMotifs[static_cast<size_t>(scenery)].inks;
}

void paintScenery(QPainter& painter, Scenery scenery, int seed) {
    // A new easel for each call restarts the generator, so a view depends on its seed and not on
    // the pictures drawn before.
    Easel easel(painter, seed);
    kMotifs[static_cast<size_t>(scenery)].paint(easel);
}

}  // namespace zel::sim
