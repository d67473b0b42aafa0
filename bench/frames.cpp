// What a frame costs while something moves. Handing the pixels to the display is left out on both sides.
#include <QPainter>

#include "bench/benchmarks.h"
#include "bench/rig.h"
#include "platform/qt/convert.h"

namespace zel::bench {
namespace {

constexpr double kPercent = 99;
constexpr int kPinchSteps = 20;
constexpr int kFlickSteps = 5;
constexpr int kGlideFrames = 20;
constexpr double kNear = 200;  // units between two fingers
constexpr double kFar = 600;
constexpr double kStripRise = 85;  // units above the screen's bottom edge

/// Paints the pages and thumbnails that are on the screen, and nothing else, straight from their decoded files.
class BarePainter {
public:
    explicit BarePainter(QSize pixels) : canvas_(pixels, QImage::Format_RGB32) { canvas_.fill(Qt::black); }

    // Decodes the pictures and works out their transforms before the clock starts, so only the
    // drawing is timed. Shapes without a picture, and artwork, are left out.
    double timeOf(const Rig& rig) {
        std::vector<std::pair<QImage, QTransform>> pages;
        for (const Shape& shape : rig.shapes()) {
            const auto* look = std::get_if<ImageLook>(&shape.look);
            const auto* picture = look ? static_cast<const qt::QtPicture*>(look->picture.get()) : nullptr;
            if (!picture || picture->artwork) continue;
            // Qt applies the left transform first: from the picture's pixels to the screen's
            // units, then to the window's pixels.
            pages.emplace_back(decoded(*picture), onto(shape.quad, picture->pixels) * rig.projection().transform());
        }
        return timed([&] {
            QPainter painter(&canvas_);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (const auto& [image, transform] : pages) {
                painter.setTransform(transform);
                painter.drawImage(QPoint(), image);
            }
        });
    }

private:
    // Goes by way of the unit square. Qt applies the last scaling first, so a picture 1000 pixels
    // wide on a quad from x = 100 with a width of 500 takes pixel 400 to 0.4, and then to 300.
    static QTransform onto(const Quad& quad, QSizeF size) {
        QTransform fromSquare;
        if (quad.isRect()) {
            const QRectF place = qt::toQt(quad.bounds());
            fromSquare.translate(place.x(), place.y()).scale(place.width(), place.height());
        } else {
            using qt::toQt;
            // Qt expects the corners in the order of the square's own, round from the top left;
            // another order would twist the picture.
            QTransform::squareToQuad(
                QPolygonF({toQt(quad.topLeft), toQt(quad.topRight), toQt(quad.bottomRight), toQt(quad.bottomLeft)}),
                fromSquare);
        }
        return fromSquare.scale(1 / size.width(), 1 / size.height());
    }

    const QImage& decoded(const qt::QtPicture& picture) {
        // Pages that are hard links to one image share its inode, so a book of 200 pages costs
        // just a few decodings.
        QImage& image = decoded_[picture.stamp.inode];
        if (image.isNull()) image.load(qt::fileName(picture.path()));
        return image;
    }

    QImage canvas_;
    std::map<std::uint64_t, QImage> decoded_;
};

// Ends with the fingers as far apart as they began, 200 to 600 and back, so that it can be
// repeated without the zoom running away.
void pinchInAndOut(Rig& rig) {
    rig.pinch(kNear, kFar, kPinchSteps);
    rig.pinch(kFar, kNear, kPinchSteps);
}

/// There and back again.
void flick(Rig& rig, Point from, Point way) {
    for (const double sign : {1, -1}) {
        rig.drag(from, from + way * sign, kFlickSteps);
        rig.frames(kGlideFrames);
    }
}

void flingPage(Rig& rig) {
    flick(rig, rig.screen().center(), {-60, -120});
}

void flingStrip(Rig& rig) {
    flick(rig, {rig.screen().centerX(), rig.screen().bottom() - kStripRise}, {-100, 0});
}

void openZoomed(Rig& rig) {
    rig.openBook(FlipType::Slide);
    rig.turnPage();
    rig.pinch(kNear, kFar, kPinchSteps);
    // A fling over an unzoomed page would be another motion, so a pinch without effect stops the
    // benchmark.
    if (!rig.reading().scalef) throw std::runtime_error("The page did not zoom");
}

struct Motion {
    std::string name;
    std::function<void(Rig&)> prepare;
    std::function<void(Rig&)> perform;
};

void measure(Run& run, const Motion& motion, const Screen& screen) {
    const int frames = run.rounds(300);
    const Home home(run.pages, Print::Mixed, 200);
    Rig rig(home, screen.pixels);
    // Before the callback is set, so that the frames of opening the book do not count.
    motion.prepare(rig);

    BarePainter bare(screen.pixels);
    Samples costs;
    Samples references;
    rig.onFrameCost = [&](double cost) {
        costs.push_back(cost);
        // The reference paints the very shapes of the frame just timed, so both series cover the
        // same pages and load.
        references.push_back(bare.timeOf(rig));
    };
    while (std::ssize(costs) < frames) {
        const auto before = costs.size();
        motion.perform(rig);
        // Without a new frame the loop would never reach its count.
        if (costs.size() == before) throw std::runtime_error("Nothing moved in the " + motion.name);
    }
    run.report.against(motion.name + ", " + screen.name, percentile(costs, kPercent), "ms", 2,
                       percentile(references, kPercent));
}

// Adds to `costs`, so that several calls pool their frames. The opening is not counted, as the
// callback comes after it.
void browseOnline(Run& run, int pageCount, Samples& costs) {
    const Home home(run.pages, Print::Mixed, pageCount);
    Rig rig(home, kPhone);
    rig.openOnline();
    rig.onFrameCost = [&](double cost) { costs.push_back(cost); };
    for (int round = 0; round < run.rounds(4); ++round) {
        flingStrip(rig);
        rig.turnPage();
    }
}

}  // namespace

void motions(Run& run) {
    const std::vector<Motion> all{
        {"curl", [](Rig& rig) { rig.openBook(FlipType::Curl), rig.turnPage(); }, &Rig::turnPage},
        {"slide", [](Rig& rig) { rig.openBook(FlipType::Slide); }, &Rig::turnPage},
        {"pinch", [](Rig& rig) { rig.openBook(FlipType::Slide), rig.turnPage(); }, pinchInAndOut},
        {"fling", openZoomed, flingPage},
        {"strip", &Rig::openOnline, flingStrip},
    };
    run.report.heading("Frame cost at 1080 x 1920, against a bare QPainter on the same pages (99th percentiles)");
    for (const Screen& screen : run.orientations(kPhone)) {
        for (const Motion& motion : all) measure(run, motion, screen);
    }
}

void longOnlineBook(Run& run) {
    const int many = run.rounds(2000, 200);
    run.report.heading("Frame cost of the online reader with " + std::to_string(many) + " pages, against that with 20");
    Samples shortBook;
    Samples longBook;
    for (int round = 0; round < run.rounds(2); ++round) {
        // Short and long take turns, so that a slow spell of the machine falls on both.
        browseOnline(run, 20, shortBook);
        browseOnline(run, many, longBook);
    }
    run.report.against("median", median(longBook), "ms", 2, median(shortBook));
    run.report.against("99th percentile", percentile(longBook, kPercent), "ms", 2, percentile(shortBook, kPercent));
}

}  // namespace zel::bench
