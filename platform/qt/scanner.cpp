/*
 * Shows the camera's frames over the whole window and looks for a QR code in them. Each frame
 * replaces the one on show, but only one at a time is read, on a worker thread whose answer comes
 * back to the widget's own thread. A code, a failing camera, the button and the Escape or Back key
 * all end in finish(), which lets only the first of them through.
 */
#include "platform/qt/scanner.h"

#include <ZXing/ReadBarcode.h>

#include <QKeyEvent>
#include <QPainter>

#include "platform/qt/fonts.h"

namespace zel::qt {
namespace {

constexpr QSize kCancelSize{160, 48};
constexpr int kBandHeight = 88;  // above and below the picture, for the hint and the button
constexpr int kTextSize = 18;

}  // namespace

std::optional<std::string> readQRCode(const QImage& picture) {
    if (picture.isNull()) return std::nullopt;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels, so the grey image must outlive it. QImage pads its rows to four
    // bytes: one that is 6 pixels wide takes 8, which is why the row length is passed along.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const auto result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return result.isValid() ? std::optional(result.text()) : std::nullopt;
}

Scanner::Scanner(QWidget& window, std::unique_ptr<Camera> camera, std::function<void(const std::string&)> scanned,
                 std::function<void()> failed)
    : QWidget(&window), camera_(std::move(camera)), scanned_(std::move(scanned)) {
    camera_->onFrame = [this](const QImage& frame) { examine(frame); };
    camera_->onFailure = [this, failed = std::move(failed)] {
        if (finish()) failed();
    };
    connect(&cancel_, &QPushButton::clicked, this, [this] { finish(); });

    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setFont(appFont(kTextSize));
    window.installEventFilter(this);
    cover();
    show();
    setFocus();
}

void Scanner::cover() {
    setGeometry(parentWidget()->rect());
    QRect button({}, kCancelSize);
    button.moveCenter({width() / 2, height() - kBandHeight / 2});
    cancel_.setGeometry(button);
}

bool Scanner::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() == QEvent::Resize) cover();
    return false;
}

bool Scanner::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return QWidget::event(event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Back) return QWidget::event(event);
    // Acts on the release and accepts the press as well, so that neither half of the stroke goes
    // on to the window below.
    if (event->type() == QEvent::KeyRelease) finish();
    event->accept();
    return true;
}

void Scanner::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width(), kBandHeight), Qt::AlignCenter, "Point the camera at the QR code.");

    const QRect room = rect().adjusted(0, kBandHeight, 0, -kBandHeight);
    QRect picture({}, frame_.size().scaled(room.size(), Qt::KeepAspectRatio));
    picture.moveCenter(room.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, frame_);
}

void Scanner::examine(const QImage& frame) {
    frame_ = frame;
    update();
    // While one frame is being read, later ones are shown but not queued, so decoding cannot fall
    // behind the camera.
    if (std::exchange(decoding_, true)) return;
    // The pool is the last member and so is destroyed first; its destructor waits for this job
    // while the widget still exists.
    decoder_.start([this, frame] {
        QMetaObject::invokeMethod(this, [this, text = readQRCode(frame)] {
            decoding_ = false;
            if (text && finish()) scanned_(*text);
        });
    });
}

bool Scanner::finish() {
    if (std::exchange(done_, true)) return false;
    hide();
    // Deleted later, because the caller may still be inside a signal or event of this very widget.
    deleteLater();
    return true;
}

}  // namespace zel::qt
