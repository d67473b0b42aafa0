/*
 * Draws a single page of a sample book as an image. The page number selects the cover, imprint,
 * title page, contents or a page of text, and for text it also selects the section, which is a
 * chapter or the whole of a book without chapters. Text sits on a fixed grid of rows, from which
 * headings and illustrations take whole rows. No layout is kept between pages: each text page lays
 * out its section again from the start to find where it begins, so all pages must break lines
 * alike.
 */
#include "simulator/service/typesetter.h"

#include <QPainter>
#include <QTextLayout>

namespace zel::sim {
namespace {

// Lengths are in pixels of the page.
constexpr int kPageWidth = 1275;
constexpr int kPageHeight = 1650;
constexpr double kMiddle = kPageWidth / 2.0;
constexpr double kMargin = 157;
constexpr double kMeasure = kPageWidth - 2 * kMargin;
constexpr double kTextTop = 190;
constexpr double kLeading = 47;
constexpr int kTextSize = 30;
constexpr double kIndent = 2 * kTextSize;
constexpr double kFootBaseline = 1550;

// Heights in lines of text.
constexpr int kLinesPerPage = 27;
// Text on an opening page starts at row 9, with its baseline at 190 + 30 + 9 * 47 = 643, clear of
// the ornament at 510.
constexpr int kHeadingLines = 9;
constexpr int kIllustrationLines = 15;
constexpr int kDropCapitalLines = 3;
constexpr int kTailpieceLines = 3;

// The values are page numbers, counted from 1.
enum FrontMatter { Cover = 1, Imprint, TitlePage, Contents };
/// Counted from a chapter's opening page.
constexpr int kFirstIllustration = 2;
constexpr int kPagesPerIllustration = 5;

constexpr QRgb kPaper = 0xfdfaf2;
constexpr QRgb kInk = 0x26221e;
constexpr QRgb kPaleInk = 0x766e63;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The size is in pixels, so that the layout does not depend on a screen's resolution. If the
// family is missing, the hint asks for another serif face.
QFont face(const char* family, int size) {
    QFont font(family);
    font.setPixelSize(size);
    font.setStyleHint(QFont::Serif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// The pages over which one text runs: a chapter, or the whole of a book that has none.
struct Section {
    int index = 0;
    int first = Contents;
    int last = 0;
    std::string title;

    // In a section from page 38 to 49 these are pages 40 and 45. The opening page never qualifies,
    // nor does the last, which may end early.
    bool illustrated(int n) const { return n < last && (n - first) % kPagesPerIllustration == kFirstIllustration; }

    // Gives 18 rows on an opening page, 12 beside an illustration and 27 elsewhere.
    int linesOn(int n) const {
        return kLinesPerPage - (n == first ? kHeadingLines : 0) - (illustrated(n) ? kIllustrationLines : 0);
    }
};

// Finds the last chapter that begins at or before page n. With chapters at 5, 12, 19 and 27, page
// 20 gives index 2 and pages 19 to 26. Without chapters the defaults stand, and the section runs
// from page 4 to the end.
Section sectionAt(const Book& book, int n) {
    Section section{.last = book.pages, .title = book.title};
    for (int i = 0; i < std::ssize(book.chapters); ++i) {
        const Chapter& chapter = book.chapters[i];
        if (chapter.page > n) {
            section.last = chapter.page - 1;
            break;
        }
        section = {.index = i, .first = chapter.page, .last = book.pages, .title = chapter.title};
    }
    return section;
}

class Typesetter {
public:
    Typesetter(QImage& sheet, const Manuscript& manuscript)
        : painter_(&sheet),
          manuscript_(manuscript),
          book_(manuscript.book),
          prose_(*manuscript.prose),
          inks_(inksOf(manuscript.scenery)) {
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    void setPage(int n) {
        if (n == Cover) return setCover();
        if (n == Imprint) return setImprint();
        if (n == TitlePage) return setTitlePage();
        if (n == Contents && !book_.chapters.empty()) return setContents();
        setTextPage(sectionAt(book_, n), n);
    }

private:
    void setCover() {
        // The canvas is scaled by 1.275 to the width of the page and becomes 1657.5 high, so it
        // covers all 1650 and loses only a sliver at the bottom.
        picture({0, 0, kPageWidth, kPageHeight}, 0, Cover);
        centred(text(book_.author), spacedCapitals(36), inks_.onSky, 180);
        setTitle(124, inks_.onSky, 420);
    }

    void setImprint() {
        const QFont small = face(prose_.textFont, 23);
        centred(text(book_.title), italic(23), kPaleInk, 1350);
        centred(text("© " + book_.year + " " + book_.author), small, kPaleInk, 1392);
        centred(text(book_.publisher), small, kPaleInk, 1434);
    }

    void setTitlePage() {
        setTitle(92, kInk, 500);
        ornament(820);
        centred(text(book_.author), spacedCapitals(34), kInk, 940);
        centred(text(book_.publisher), spacedCapitals(22), inks_.onPaper, 1400);
        centred(text(book_.year), spacedCapitals(22), kPaleInk, 1444);
    }

    void setTitle(int size, QRgb ink, double middle) {
        QFont font = face(prose_.displayFont, size);
        font.setBold(!prose_.latin);
        const QStringList lines = text(manuscript_.displayTitle).split('\n');
        const double step = size * 1.14;
        // Centres the baselines about `middle`. On the cover, two lines at size 124 lie 141.4
        // apart, at about 349 and 491, and the subtitle follows at 595.
        double baseline = middle - step * static_cast<double>(lines.size() - 1) / 2;
        for (const QString& line : lines) {
            centred(line, font, ink, baseline);
            baseline += step;
        }
        centred(text(manuscript_.subtitle), italic(size / 3), ink, baseline - size * 0.3);
    }

    void setContents() {
        constexpr double kLeft = kMargin + 100;
        constexpr double kRight = kPageWidth - kLeft;
        setHeading({}, prose_.contents);
        const QFont font = face(prose_.textFont, 33);
        const QFontMetricsF metrics(font);
        for (size_t i = 0; i < book_.chapters.size(); ++i) {
            const double baseline = baselineOf(kHeadingLines + 2 * static_cast<int>(i));
            const QString title = text(book_.chapters[i].title);
            const QString page = QString::number(book_.chapters[i].page);
            // A book with more chapters than the prose has numerals throws here.
            write(prose_.numerals.at(i), font, inks_.onPaper, {kLeft, baseline});
            write(title, font, kInk, {kLeft + 80, baseline});
            write(page, font, kInk, {kRight - metrics.horizontalAdvance(page), baseline});
            const double titleEnd = kLeft + 100 + metrics.horizontalAdvance(title);
            // The dots are set from the right at fixed places, so that they line up from one entry
            // to the next, and stop 20 short of the title.
            for (double x = kRight - 64; x > titleEnd; x -= 16) write(".", font, kPaleInk, {x, baseline});
        }
    }

    void setTextPage(const Section& section, int n) {
        if (n == section.first) {
            // The numeral is looked up even when the label is then dropped, so the prose needs at
            // least one.
            const QString label = QString(prose_.chapter).arg(prose_.numerals.at(section.index));
            setHeading(book_.chapters.empty() ? QString() : label, text(section.title));
        } else {
            // Left pages carry the book's title and right pages the section's. The display title
            // has line breaks, which simplified() turns into spaces.
            const QString head = n % 2 == 0 ? text(manuscript_.displayTitle).simplified() : text(section.title);
            centred(head, spacedCapitals(20), kPaleInk, 120);
        }
        if (section.illustrated(n)) {
            // Starting at 550 skips most of the empty sky that is meant for a title. The page
            // number is the seed, so illustrations in a book differ.
            picture({kMargin, kTextTop + 10, kMeasure, (kIllustrationLines - 1) * kLeading}, kSkyHeight - 10, n);
        }
        setRunningText(section, n);
        centred(QString::number(n), face(prose_.textFont, 25), kPaleInk, kFootBaseline);
    }

    void setHeading(const QString& label, const QString& title) {
        centred(label, spacedCapitals(24), inks_.onPaper, 330);
        centred(title, face(prose_.displayFont, 66), kInk, 435);
        ornament(510);
    }

    /// Flows the section's text from its beginning, so that a sentence carries on over the page.
    void setRunningText(const Section& section, int n) {
        const int topRow = kLinesPerPage - section.linesOn(n);
        // Rows count from the top of this page, so text that fell on earlier pages has smaller
        // numbers. On page 7 of a chapter that opens on page 5, the illustration makes topRow 15,
        // and the section starts at 15 - 18 - 27 = -30.
        int row = topRow;
        for (int page = section.first; page < n; ++page) row -= section.linesOn(page);

        for (int count = 0; row < kLinesPerPage; ++count) {
            const QString words = paragraph(section, count);
            const QString capital = count == 0 && prose_.latin ? words.left(1) : QString();
            QTextLayout layout(words.mid(capital.size()), face(prose_.textFont, kTextSize));
            breakLines(layout, capital);
            // On the last page, a paragraph that begins here but would run into the bottom three
            // rows gives way to the closing ornament. One carried over from the page before is
            // still finished.
            if (n == section.last && row >= topRow && row + layout.lineCount() > kLinesPerPage - kTailpieceLines) {
                return ornament(baselineOf(row + 1));
            }
            if (row >= topRow) {
                write(capital, dropCapital(), inks_.onPaper, {kMargin, baselineOf(row + kDropCapitalLines - 1)});
            }
            // Set again for each paragraph, because write() leaves the pen in the colour of the
            // capital.
            painter_.setPen(kInk);
            for (int i = 0; i < layout.lineCount(); ++i, ++row) {
                const QTextLine line = layout.lineAt(i);
                if (row >= topRow && row < kLinesPerPage)
                    line.draw(&painter_, {kMargin, baselineOf(row) - line.ascent()});
            }
        }
    }

    /// Each section goes through the paragraphs at a stride of its own; their number is prime, so it meets them all.
    QString paragraph(const Section& section, int count) const {
        // There must be at least two paragraphs, or the remainder below divides by zero, and one
        // that begins with a letter, or the search does not end. With 7 paragraphs and variant 3,
        // the opening is 12 % 7 = 5 and the stride 4, which gives 5, 2, 6, 3, 0, 4, 1.
        const size_t total = prose_.paragraphs.size();
        const size_t variant = section.index + static_cast<size_t>(manuscript_.scenery);
        size_t opening = variant * 4 % total;
        // A quotation mark makes a poor drop capital.
        while (!QString(prose_.paragraphs[opening]).front().isLetter()) opening = (opening + 1) % total;
        return prose_.paragraphs[(opening + count * (1 + variant % (total - 1))) % total];
    }

    void breakLines(QTextLayout& layout, const QString& capital) const {
        QTextOption option(Qt::AlignJustify);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        // A drop capital pushes three lines aside by its own width. Other paragraphs, including
        // the first in a script without capitals, indent one line.
        const int indentedLines = capital.isEmpty() ? 1 : kDropCapitalLines;
        const double indent =
            capital.isEmpty() ? kIndent : QFontMetricsF(dropCapital()).horizontalAdvance(capital) + 10;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            const double inset = line.lineNumber() < indentedLines ? indent : 0;
            // The width shrinks by as much as the line moves, which keeps the right edge straight.
            // Every line stays at y = 0, as the row decides its height when it is drawn.
            line.setLineWidth(kMeasure - inset);
            line.setPosition({inset, 0});
        }
        layout.endLayout();
    }

    /// Fills `frame` with the scenery from `canvasTop` down.
    void picture(const QRectF& frame, double canvasTop, int seed) {
        const double scale = frame.width() / kCanvasWidth;
        // Clip and scale must not outlast the picture, or the text after it would be cut and
        // enlarged. The clip is set before the transformations, so it is in pixels of the page.
        painter_.save();
        painter_.setClipRect(frame);
        painter_.translate(frame.topLeft());
        painter_.scale(scale, scale);
        painter_.translate(0, -canvasTop);
        paintScenery(painter_, manuscript_.scenery, seed);
        painter_.restore();
    }

    void ornament(double y) {
        const QColor ink(inks_.onPaper);
        for (const double left : {kMiddle - 92, kMiddle + 22}) painter_.fillRect(QRectF(left, y - 0.75, 70, 1.5), ink);
        // The painter is left without a pen, so whatever draws text next has to set one, as
        // write() does.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ink);
        painter_.drawPolygon(QPolygonF{{kMiddle - 9, y}, {kMiddle, y - 9}, {kMiddle + 9, y}, {kMiddle, y + 9}});
    }

    void write(const QString& words, const QFont& font, QRgb ink, QPointF start) {
        painter_.setFont(font);
        painter_.setPen(ink);
        painter_.drawText(start, words);
    }

    void centred(const QString& words, const QFont& font, QRgb ink, double baseline) {
        write(words, font, ink, {kMiddle - QFontMetricsF(font).horizontalAdvance(words) / 2, baseline});
    }

    // Row 0 lies at 220 and row 26, the last, at 1442.
    static double baselineOf(int row) { return kTextTop + kTextSize + row * kLeading; }

    QFont dropCapital() const { return face(prose_.displayFont, 162); }

    QFont italic(int size) const {
        QFont font = face(prose_.textFont, size);
        font.setItalic(prose_.latin);
        return font;
    }

    QFont spacedCapitals(int size) const {
        QFont font = face(prose_.textFont, size);
        font.setCapitalization(QFont::AllUppercase);
        font.setLetterSpacing(QFont::AbsoluteSpacing, size * 0.2);
        return font;
    }

    QPainter painter_;
    const Manuscript& manuscript_;
    const Book& book_;
    const Prose& prose_;
    const Inks inks_;
};

}  // namespace

QImage drawPage(const Manuscript& manuscript, int n) {
    QImage sheet(kPageWidth, kPageHeight, QImage::Format_RGB32);
    sheet.fill(QColor(kPaper));
    // The typesetter is a temporary, so its painter has finished with the sheet before the sheet
    // is returned.
    Typesetter(sheet, manuscript).setPage(n);
    return sheet;
}

}  // namespace zel::sim
