// Between the app's plain values and Qt's.
#pragma once

#include <QColor>
#include <QFile>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <filesystem>

#include "platform/geometry.h"

namespace zel::qt {

// Turns geometry, colours and paths into their Qt counterparts, and Qt file names back into paths.
inline QPointF toQt(Point p) {
    return {p.x, p.y};
}

inline QSizeF toQt(Size size) {
    return {size.width, size.height};
}

inline QRectF toQt(const Rect& r) {
    return {r.xMin, r.yMin, r.width(), r.height()};
}

inline QColor toQt(const Color& color) {
    // Parts outside the range are cut off: 1.2 becomes 1 and -0.1 becomes 0.
    const auto part = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    return QColor::fromRgbF(part(color.red), part(color.green), part(color.blue), part(color.alpha));
}

inline QString fileName(const std::filesystem::path& path) {
    // Uses Qt's file name encoding, as toPath does, so that both directions agree on names beyond
    // ASCII.
    return QFile::decodeName(path.c_str());
}

inline std::filesystem::path toPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace zel::qt
