/*
 * Checks painting down to single pixels: which images load, what stands in for missing pixels, how
 * bent pages and text come out, and how often pages are decoded. Tests write image files to a
 * temporary folder, put them on a stage and look at the result in one of two ways: at once, as a
 * window would paint its next frame, or at rest, with the decoded pixels in place. The difference
 * between the two shows what is painted while decoding is still under way.
 */
#include <gmock/gmock.h>

#include <QPainter>

#include "platform/files.h"
#include "platform/qt/fonts.h"
#include "platform/qt/image_format.h"
#include "platform/qt/painter.h"
#include "platform/shapes.h"
#include "platform/stage.h"
#include "tests/host/temp_folder.h"
#include "tests/qt/support.h"

namespace zel::qt {
namespace {

using namespace test;

constexpr QSize kScreen{240, 320};  // four units to a pixel
constexpr Rect kWhole{0, 0, 960, 1280};

class Painting : public testing::Test {
protected:
    // A name such as "artwork/icon" lands in the folder that the pictures were told holds artwork,
    // which changes how a missing picture is painted.
    Path store(const std::string& name, const std::string& bytes) {
        files.makeFolder((folder / name).parent_path());
        files.write(folder / name, bytes);
        return folder / name;
    }

    std::shared_ptr<Image> show(const Path& file, const Rect& place = kWhole, Decode decode = Decode::Ahead) {
        auto image = stage.root().add<Image>(pictures.load(file, decode));
        // Shapes are placed by their centre, so the rectangle is split into a size and a middle.
        image->resize(place.size());
        image->moveTo(place.center());
        return image;
    }

    QImage atRest() { return screenshot(stage.displayList(), stage.viewport, kScreen, pictures); }

    /// As a window would paint it now, without waiting.
    QImage nextFrame() {
        const Projection projection(stage.viewport, kScreen);
        requestPixels(stage.displayList(), projection, pictures);
        QImage frame(kScreen, QImage::Format_RGB32);
        QPainter painter(&frame);
        // Adds up, over all frames of a test, the pictures that had to be painted without pixels.
        blanks += paint(painter, stage.displayList(), projection, frame.rect());
        // The painter has to let go of the image before it is returned.
        painter.end();
        return frame;
    }

    TempFolder folder;
    Files files;
    QtFonts fonts;
    QtPictures pictures{folder / "artwork"};
    Stage stage;
    int blanks = 0;
};

TEST_F(Painting, OnlySaneImagesLoadWhateverTheirNames) {
    std::string huge = encoded(filled({2, 2}, Qt::red), "bmp");
    // These are the second bytes of the little-endian width and height in the BMP header: 0x30
    // there adds 12,288 to the 2 already present. The file itself stays tiny.
    huge[19] = huge[23] = 0x30;  // over 12,000 pixels each way
    // The third is a well-formed bitmap of one pixel in a plain text format, and is refused all
    // the same.
    for (const std::string& bytes : {std::string(), std::string("<html>"), std::string("P1 1 1 0"), huge}) {
        EXPECT_FALSE(isReadableImage(bytes));
        EXPECT_FALSE(pictures.load(store("a.png", bytes), Decode::Ahead));
    }
    EXPECT_FALSE(pictures.load(folder / "missing.png", Decode::Ahead));
    EXPECT_FALSE(pictures.load(folder.path(), Decode::Ahead));

    // A JPEG under a PNG's name: the contents decide, not the ending.
    const auto jpeg = pictures.load(store("a.png", encoded(filled({30, 20}, Qt::red), "jpeg")), Decode::Ahead);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), (Size{30, 20}));
}

TEST_F(Painting, APageWithoutPixelsIsPaperButArtworkNeverIs) {
    // Half of the file keeps the header, so the picture loads and has a size, but its pixels can't
    // be decoded. The three pictures each fill a column 80 pixels wide, probed at x = 40, 120 and
    // 200.
    const std::string large = encoded(filled({900, 900}, Qt::red));
    show(store("damaged", large.substr(0, large.size() / 2)), {0, 0, 320, 1280});
    show(store("artwork/large", large), {320, 0, 640, 1280}, Decode::WhenShown);
    show(store("artwork/icon", encoded(filled({88, 88}, Qt::blue))), {640, 0, 960, 1280}, Decode::WhenShown);

    const QImage first = nextFrame();
    // The damaged page shows white, and still does at rest. The large artwork leaves the black
    // background until it is decoded, while the small icon is there in the first frame.
    EXPECT_EQ(first.pixelColor(40, 100), Qt::white);
    EXPECT_EQ(first.pixelColor(120, 100), Qt::black);
    EXPECT_EQ(first.pixelColor(200, 100), Qt::blue);
    EXPECT_EQ(atRest().pixelColor(40, 100), Qt::white);
    EXPECT_EQ(atRest().pixelColor(120, 100), Qt::red);
}

TEST_F(Painting, AReplacedFileShowsItsOldPixelsUntilTheNewAreThere) {
    const Path file = store("page", encoded(filled({30, 40}, Qt::red)));
    show(file);
    // Makes sure the red pixels are decoded before the file changes; without them there would be
    // nothing old to show.
    atRest();
    store("page", encoded(filled({30, 40}, Qt::blue)));
    stage.root().clear();
    show(file);

    EXPECT_EQ(nextFrame().pixelColor(9, 9), Qt::red);
    EXPECT_EQ(atRest().pixelColor(9, 9), Qt::blue);
}

TEST_F(Painting, ReadingThroughDecodesEachPageOnceAndKeepsFew) {
    constexpr int kPages = 16;
    const std::string bytes = encoded(filled({1275, 1650}, Qt::red), "jpeg");
    for (int n = 0; n < kPages; ++n) store(std::to_string(n), bytes);
    const auto thumbnail = pictures.load(store("thumbnail", bytes), Decode::WhenShown);
    const auto& decodes = pictures.decodeCounts();
    // Lets the pictures ask how large a page still waiting will appear, so that decoding ahead
    // hits the final size and needs no second pass.
    pictures.sizeInWaiting = [&](const Picture& page) { return sizeOnStage(page, stage, {stage.viewport, kScreen}); };

    for (int left = 0; left < kPages; left += 2) {
        stage.root().clear();
        // Pages are 480 units wide, so two fill the screen and each step turns both. The
        // neighbours on either side are on the stage too, the last of them invisible.
        for (int n = std::max(0, left - 2); n < std::min(kPages, left + 4); ++n) {
            const double height = 621.2 - 20 * n;  // no page's size tells the next one's
            const auto page = show(folder / std::to_string(n), Rect::at({(n - left) * 480.0, 300}, {480, height}));
            page->visible = n < left + 3;
        }
        // The first pair had no earlier step in which to be decoded ahead, so its blanks would not
        // count against reading on.
        if (left > 0) nextFrame();
        atRest();
    }
    EXPECT_EQ(blanks, 0);
    // Sixteen entries, not seventeen: the thumbnail was loaded but never shown, and so never
    // decoded.
    EXPECT_THAT(decodes, testing::AllOf(testing::SizeIs(kPages), testing::Each(testing::Pair(testing::_, 1))));
    // Less than two pages at full size with 4 bytes a pixel, about 16.8 million bytes, where all
    // sixteen would take about 135 million.
    EXPECT_LT(pictures.bytesHeld(), 2 * 1275 * 1650 * 4);
}

TEST_F(Painting, FinePrintIsAveragedWhenSmallAndResolvedWhenZoomed) {
    QImage print = filled({1200, 1600}, Qt::white);
    // One column in five is black, so the average is 4/5 of 255, or 204. The page shrinks from
    // 1200 to 240 pixels, which puts exactly one stroke into each screen pixel.
    for (int x = 0; x < print.width(); x += 5) QPainter(&print).fillRect(x, 0, 1, print.height(), Qt::black);
    const auto page = show(store("page", encoded(print)));
    const auto greys = [&] {
        const QImage screen = atRest();
        std::vector<int> row;
        for (int x = 100; x < 140; ++x) row.push_back(qGray(screen.pixel(x, 160)));
        return std::ranges::minmax(row);
    };

    // Sampling would hit every stroke or, as here, none.
    EXPECT_NEAR(greys().min, 204, 3);
    EXPECT_NEAR(greys().max, 204, 3);
    // Five times the size gives 1200 screen pixels for 1200 in the picture, so black and white
    // must come apart again.
    page->resize(kWhole.size() * 5);
    EXPECT_LT(greys().min, 10);
    EXPECT_GT(greys().max, 245);
}

TEST_F(Painting, CornersBendWithPerspectiveAndMirrorWhenTheyCross) {
    QImage halves = filled({960, 1280}, Qt::red);
    QPainter(&halves).fillRect(480, 0, 480, 1280, Qt::blue);
    const auto page = show(store("page", encoded(halves)));

    // The far edge is half as high, so the middle of the picture lies at two thirds of the width.
    page->corners = {.bottomRight = {0, -320}, .topRight = {0, 320}};
    // Two thirds of 240 pixels put the seam at 160. A stretch without perspective would put it at
    // 120 and turn the pixel at 155 blue.
    QImage screen = atRest();
    EXPECT_EQ(screen.pixelColor(155, 160), Qt::red);
    EXPECT_EQ(screen.pixelColor(165, 160), Qt::blue);
    // The upper edge falls from 0 to 80 pixels across the screen, so near the right side y = 20
    // lies above the page.
    EXPECT_EQ(screen.pixelColor(230, 20), Qt::black);

    // The two left corners move to the right edge and the two right ones to the left, which swaps
    // the colours.
    page->corners = {{960, 0}, {960, 0}, {-960, 0}, {-960, 0}};
    screen = atRest();
    EXPECT_EQ(screen.pixelColor(60, 160), Qt::blue);
    EXPECT_EQ(screen.pixelColor(180, 160), Qt::red);
}

TEST_F(Painting, WhatIsCoveredIsSkippedButShinesThroughAnythingTranslucent) {
    show(store("page", encoded(filled({30, 40}, Qt::red))));
    const auto cover = stage.root().add<Box>(kWhole, Color{0, 0, 1});
    EXPECT_EQ(nextFrame().pixelColor(9, 9), Qt::blue);
    // The page beneath has no pixels yet, but being fully covered it is not counted as blank.
    EXPECT_EQ(blanks, 0);

    cover->alpha = 0.5;
    EXPECT_NEAR(atRest().pixelColor(9, 9).red(), 128, 2);
}

TEST_F(Painting, ABentPageHidesNoMoreThanItCovers) {
    stage.root().add<Box>(kWhole, Color{0, 0, 1});
    const auto page = show(store("page", encoded(filled({30, 40}, Qt::red))));
    // The first shape narrows to the right; the second swaps left and right. Both leave parts of
    // the blue box in view, and if the page were taken to cover more than it does, the box would
    // be skipped there and black would remain.
    for (const Quad& corners : {Quad{.bottomRight = {-300, -320}, .topRight = {-100, 320}},
                                Quad{{900, 0}, {900, 0}, {-900, -100}, {-900, 100}}}) {
        page->corners = corners;
        const QImage screen = atRest();
        int bare = 0;
        for (int y = 0; y < screen.height(); ++y) {
            // Red, blue and any blend of them add up to about 255; the black background adds up to
            // 0.
            for (int x = 0; x < screen.width(); ++x) bare += qRed(screen.pixel(x, y)) + qBlue(screen.pixel(x, y)) < 250;
        }
        EXPECT_EQ(bare, 0);
    }
}

TEST_F(Painting, TextWrapsKeepsItsBlanksAndSurvivesGarbage) {
    const auto size = [&](const std::string& text, double width = 0) {
        return fonts.layout(text, {.size = 40, .width = width})->size();
    };
    const double line = size("word").height;
    EXPECT_EQ(size("word word word", 150), (Size{150, 3 * line}));
    EXPECT_EQ(size("a\nb").height, 2 * line);
    // A single word without a place to break must still be broken to fit the width.
    EXPECT_GT(size(std::string(40, 'm'), 150).height, 5 * line);
    EXPECT_GT(size("  word").width, size("word").width + 10);
    // The byte 0xff never occurs in valid UTF-8.
    EXPECT_GT(size(std::string(1'000'000, '\xff'), 150).height, line);
}

TEST_F(Painting, ChineseHasGlyphsOfItsOwn) {
    const auto text = stage.root().add<Text>(fonts, "山", TextStyle{.size = 200});
    text->moveTo(kWhole.center());
    const QImage mountain = atRest();
    text->setText("水");
    EXPECT_NE(atRest(), mountain);  // two missing glyphs would look alike
    EXPECT_NEAR(text->width(), 200, 1);
}

}  // namespace
}  // namespace zel::qt
