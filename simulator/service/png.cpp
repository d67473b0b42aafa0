#include "simulator/service/png.h"

#include <QBuffer>
#include <QImage>

#include "simulator/service/lending_service.h"

namespace zel::sim {

std::string encodePng(const QImage& image) {
    // Qt maps this to zlib's fastest level: the bytes only cross the loopback interface.
    constexpr int kQuickQuality = 85;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", kQuickQuality);
    return buffer.data().toStdString();
}

std::string plainSheet(int width, int height) {
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return encodePng(sheet);
}

}  // namespace zel::sim
