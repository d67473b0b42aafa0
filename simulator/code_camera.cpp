/*
 * Draws one QR card up front, then lets a timer hand out frames in which the card slides up to the
 * centre of a desk. frame_ counts the slide and stops at kFramesToAim, after which the frames go
 * on with the card at rest.
 */
#include "simulator/code_camera.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QPainter>

namespace zel::sim {
namespace {

constexpr QSize kViewSize{480, 640};
constexpr int kCardSize = 280;
constexpr int kQuietModules = 4;
constexpr double kCardTilt = -6;  // degrees
constexpr QColor kDesk{92, 74, 58};
constexpr int kFramesToAim = 60;

QImage drawCard(const std::string& code) {
    const auto bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                          .setMargin(kQuietModules)
                          .encode(code, kCardSize, kCardSize);
    QImage card(bits.width(), bits.height(), QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) card.setPixelColor(x, y, bits.get(x, y) ? Qt::black : Qt::white);
    }
    return card;
}

}  // namespace

CodeCamera::CodeCamera(const std::string& code, std::chrono::milliseconds frameTime) : card_(drawCard(code)) {
    shutter_.callOnTimeout([this] {
        // At the default 33 ms a frame, the slide takes about two seconds.
        frame_ = std::min(frame_ + 1, kFramesToAim);
        onFrame(view());
    });
    shutter_.start(frameTime);
}

/// The card comes in from below and cannot be read until nearly all of it is in view.
QImage CodeCamera::view() const {
    // For a card of 280, frame 0 puts its centre (640 + 280) / 2 = 460 below the middle, where its
    // untilted top edge just meets the picture's lower edge. Frame 30 gives 230 and frame 60 gives
    // 0.
    const double offCenter = (1 - static_cast<double>(frame_) / kFramesToAim) * (kViewSize.height() + kCardSize) / 2;
    QImage picture(kViewSize, QImage::Format_RGB32);
    picture.fill(kDesk);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // Moved first and turned second, so the card tilts about its own centre.
    painter.translate(QRectF(picture.rect()).center() + QPointF(0, offCenter));
    painter.rotate(kCardTilt);
    painter.drawImage(-card_.rect().center(), card_);
    painter.end();
    return picture;
}

}  // namespace zel::sim
