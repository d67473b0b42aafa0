/*
 * Draws the images that the benchmarks show, and finds the marked ones on the screen. The
 * constructor typesets two pages, saves each as plain text and as a noisy scan, and adds a
 * thumbnail, a marked page and a marked cover. `page` later spreads these few files over a book of
 * any length.
 */
#include "bench/pages.h"

#include <QPainter>
#include <random>
#include <span>

#include "bench/measure.h"
#include "platform/qt/convert.h"
#include "simulator/service/png.h"
#include "simulator/service/typesetter.h"

namespace zel::bench {
namespace {

constexpr int kVariants = 2;
constexpr int kFirstTextPage = 6;
constexpr int kThumbnailWidth = 240;
constexpr int kGrain = 12;         // levels by which a scan's channels stray
constexpr int kLeastContrast = 3;  // levels; rounding alone may give two

QImage scanned(QImage page, int seed) {
    std::minstd_rand random(seed);
    // White paper, 255, becomes 231 to 255 in red, 219 to 243 in green and 207 to 231 in blue: a
    // yellowish grain. Darker levels may fall below 0 and are clamped.
    const auto grainy = [&](int level) {
        return std::clamp(level - kGrain + static_cast<int>(random() % (2 * kGrain + 1)), 0, 255);
    };
    // Walks the pixels as one run, which needs 32 bits a pixel and rows without padding.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(page.bits()), page.sizeInBytes() / sizeof(QRgb))) {
        pixel =
            qRgb(grainy(qRed(pixel) - kGrain), grainy(qGreen(pixel) - 2 * kGrain), grainy(qBlue(pixel) - 3 * kGrain));
    }
    return page;
}

QImage marked(QImage image) {
    QRect patch({}, image.size() / 5);
    patch.moveCenter(image.rect().center());
    QPainter(&image).fillRect(patch, Qt::magenta);
    patch.setLeft(patch.center().x());
    QPainter(&image).fillRect(patch, Qt::green);
    return image;
}

QImage reduced(const QImage& page) {
    return page.scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation);
}

void save(const QImage& image, const Path& file) {
    if (!Files().write(file, sim::encodePng(image))) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace

Pages::Pages() {
    const sim::Manuscript manuscript{.book = {.pages = 20, .chapters = {{5, "A Chapter"}}}, .displayTitle = "A Title"};
    for (int n = 0; n < kVariants; ++n) {
        const QImage text = sim::drawPage(manuscript, kFirstTextPage + n);
        save(text, page(Print::Text, n));
        save(scanned(text, n + 1), page(Print::Scans, n));
    }
    const QImage text = sim::drawPage(manuscript, kFirstTextPage);
    save(reduced(text), thumbnail());
    save(marked(text), markedPage());
    save(marked(reduced(sim::drawPage(manuscript, 1))), markedCover());
}

Path Pages::page(Print print, int n) const {
    // Mixed goes by pairs: pages 0 and 1 are text, 2 and 3 scans, 4 and 5 text again.
    const bool scan = print == Print::Scans || (print == Print::Mixed && n / kVariants % 2 == 1);
    return folder_ / ((scan ? "scan" : "text") + std::to_string(n % kVariants) + ".png");
}

bool showsMark(const QImage& row) {
    const auto redness = [&](int x) { return qRed(row.pixel(x, 0)) - qGreen(row.pixel(x, 0)); };
    // Magenta at the left end and green at the right differ by 255 - (-255) = 510, and a faint
    // mark by less; a row of one colour gives 0.
    return redness(0) - redness(row.width() - 1) >= kLeastContrast;
}

double decodeTime(const Path& file) {
    QImage image;
    const double time = timed([&] { image.load(qt::fileName(file)); });
    if (image.isNull()) throw std::runtime_error("Cannot decode " + file.string());
    return time;
}

}  // namespace zel::bench
