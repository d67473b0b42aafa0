#include "platform/qt/image_format.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/qt/convert.h"

namespace zel::qt {
namespace {

// Qt knows more, but some of those are plain text that an error message could pass for.
constexpr std::array kFormats{"png", "jpeg", "gif", "bmp"};
constexpr qint64 kMostPixels = 32'000'000;

/// Points `reader` at the image in `source`; its size, or an empty one.
QSize open(QImageReader& reader, QIODevice& source) {
    if (!source.open(QIODevice::ReadOnly)) return {};
    reader.setAutoDetectImageFormat(false);
    for (const char* format : kFormats) {
        source.seek(0);
        reader.setDevice(&source);
        reader.setFormat(format);
        if (!reader.canRead()) continue;
        const QSize size = reader.size();
        return qint64{size.width()} * size.height() <= kMostPixels ? size : QSize();
    }
    return {};
}

}  // namespace

bool isReadableImage(std::string_view bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer source(&data);
    QImageReader reader;
    return !open(reader, source).isEmpty();
}

QSize readImageSize(const std::filesystem::path& file) {
    QFile source(fileName(file));
    QImageReader reader;
    return open(reader, source);
}

QImage decodeImage(const std::filesystem::path& file) {
    QFile source(fileName(file));
    QImageReader reader;
    QImage image = open(reader, source).isEmpty() ? QImage() : reader.read();
    if (image.depth() > 8) {
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    return image;
}

}  // namespace zel::qt
