// Text shaped by Qt in Noto Sans, with other fonts for the scripts that it lacks.
// Layouts are unhinted, so their size is the same on every screen. None may outlive the QGuiApplication.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include "platform/media.h"

class QPainter;

namespace zel::qt {

QFont appFont(int pixelSize, bool bold = false);

class QtTextLayout : public TextLayout {
public:
    QtTextLayout(std::string text, const TextStyle& style);

    const std::string& text() const override { return text_; }
    Size size() const override { return size_; }

    /// With the painter's pen, into the box from the origin to size(). It leaves the painter's state changed.
    void paint(QPainter& painter) const;

private:
    std::string text_;
    Size size_;
    double scale_ = 1;  ///< from the font's whole pixel size to the style's
    bool cutOff_ = false;
    QList<QGlyphRun> glyphs_;
};

class QtFonts : public Fonts {
public:
    std::shared_ptr<const TextLayout> layout(const std::string& text, const TextStyle& style) override;
};

}  // namespace zel::qt
