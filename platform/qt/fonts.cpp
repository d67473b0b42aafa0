/*
 * Shapes text once into glyph runs, which can then be painted again and again. The constructor of
 * QtTextLayout breaks the text into lines, places them and keeps the runs, the box and a scale.
 * Lines are laid out in the units of a font with a whole pixel size; scale_ leads from there to
 * the style's units, for the box in the constructor and for the glyphs in paint.
 */
#include "platform/qt/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include "platform/qt/convert.h"

namespace zel::qt {
namespace {

constexpr std::size_t kLongestText = 16'000;  // bytes that are shaped; many screens full
constexpr double kEndlessLine = 1e6;          // pixels, within the range of Qt's fixed-point numbers

QString shapeable(const std::string& text) {
    // The cut counts bytes and may fall inside a character; the decoder then replaces or drops the
    // broken end. text() still gives the whole string.
    QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(text.size(), kLongestText)));
    // QTextLayout breaks a line at a line separator, but not at a plain newline.
    return plain.remove(u'\r').replace(u'\n', QChar::LineSeparator);
}

QTextOption wrapping(const TextStyle& style) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (style.width <= 0) option.setFlags(QTextOption::IncludeTrailingSpaces);
    return option;
}

}  // namespace

QFont appFont(int pixelSize, bool bold) {
    QFont font(QStringList{"Noto Sans", "Noto Sans CJK TC"});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QtTextLayout::QtTextLayout(std::string text, const TextStyle& style) : text_(std::move(text)) {
    const double em = std::max(style.size, 1.0);
    const QFont font = appFont(qRound(em), style.bold);
    // A style of size 14.4 gets a 14-pixel font and a scale of about 1.029; a width of 288 then
    // becomes 280 in the font's units.
    scale_ = em / font.pixelSize();

    QTextLayout layout(shapeable(text_), font);
    layout.setCacheEnabled(true);
    layout.setTextOption(wrapping(style));
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(style.width > 0 ? style.width / scale_ : kEndlessLine);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // Baselines follow the main font, so that a line does not jump when it holds another script.
    const QFontMetricsF metrics(font);
    const double width = style.width > 0 ? style.width / scale_ : widest;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const double indent = style.align == Align::Center ? (width - line.naturalTextWidth()) / 2 : 0;
        // A position is the top of a line, so the line's own ascent is taken off again. The
        // baseline of line i thus lies at i * height + ascent, however tall a fallback font makes
        // that line.
        line.setPosition({indent, i * metrics.height() + metrics.ascent() - line.ascent()});
    }
    glyphs_ = layout.glyphRuns();

    const double height = std::max(layout.lineCount(), 1) * metrics.height() * scale_;
    size_ = {style.width > 0 ? style.width : widest * scale_, style.height > 0 ? style.height : height};
    cutOff_ = height > size_.height;
}

void QtTextLayout::paint(QPainter& painter) const {
    // The clip comes before the scaling because size_ is already in the style's units.
    if (cutOff_) painter.setClipRect(QRectF({}, toQt(size_)), Qt::IntersectClip);
    painter.scale(scale_, scale_);
    for (const QGlyphRun& run : glyphs_) painter.drawGlyphRun({}, run);
}

std::shared_ptr<const TextLayout> QtFonts::layout(const std::string& text, const TextStyle& style) {
    return std::make_shared<QtTextLayout>(text, style);
}

}  // namespace zel::qt
