/*
 * Shows the app in a desktop window, where function keys stand for what happens to a real device:
 * turning it, changing its connection, suspending it. They act on the window or the pretended
 * device, and other keys go on to the base window. decorate() paints the status bar from that
 * device's state, and a veil over the screen while the app is suspended.
 */
#include "simulator/device_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform/qt/convert.h"

namespace zel::sim {
namespace {

constexpr double kLongestSide = 1000;   // of the window, on a desktop that has the room
constexpr double kDesktopShare = 0.92;  // leaves room for the title bar
constexpr double kStatusTextShare = 0.6;
constexpr int kNoticeSize = 20;
constexpr QColor kStatusBar{24, 24, 28};
constexpr QColor kVeil{0, 0, 0, 215};

const char* nameOf(Connection connection) {
    switch (connection) {
        case Connection::WiFi: return "Wi-Fi";
        case Connection::Mobile: return "Mobile data";
        case Connection::Offline: break;
    }
    return "Offline";
}

}  // namespace

DeviceWindow::DeviceWindow(qt::Host& host, PretendedDevice& device)
    : Window(host.platform, host.pictures), device_(device) {
    // Of a size that fits the desktop either way round.
    const QSizeF room = QSizeF(screen()->availableSize()) * kDesktopShare;
    // The device is fitted into a square of this side, so F2 can swap width and height. With 1920
    // x 1080 available, side is 993.6 and a device of 1080 x 1920 gets a window of 559 x 994.
    const double side = std::min({kLongestSide, room.width(), room.height()});
    resize(qt::toQt(device.facts().pixels).scaled(side, side, Qt::KeepAspectRatio).toSize());
}

void DeviceWindow::keyPressEvent(QKeyEvent* event) {
    // A held key would otherwise flip the window or the suspension over and over.
    if (event->isAutoRepeat()) return;
    switch (event->key()) {
        case Qt::Key_F2: return resize(size().transposed());
        case Qt::Key_F3: return switchConnection();
        case Qt::Key_F4: return setSuspended(!suspended());
        default: return Window::keyPressEvent(event);
    }
}

void DeviceWindow::switchConnection() {
    switch (device_.connection) {
        case Connection::WiFi: device_.connection = Connection::Mobile; break;
        case Connection::Mobile: device_.connection = Connection::Offline; break;
        case Connection::Offline: device_.connection = Connection::WiFi; break;
    }
    // Repaints the status bar, which names the connection.
    update();
}

void DeviceWindow::decorate(QPainter& painter, const qt::Projection& projection) {
    const Viewport& viewport = platform_.viewport();
    const QRect bar =
        projection.snapped({viewport.left(), viewport.top(), viewport.right(), viewport.belowStatusBar()});
    // Half the bar's height stays free at both ends: 20 pixels for a bar of 40, whose text size is
    // then 24.
    const QRect line = bar.adjusted(bar.height() / 2, 0, -bar.height() / 2, 0);
    painter.fillRect(bar, kStatusBar);
    painter.setPen(Qt::white);
    // Held at 1 or more, because a very low bar could round to 0, which Qt does not take as a font
    // size.
    painter.setFont(qt::appFont(std::max(1, qRound(bar.height() * kStatusTextShare))));
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(device_.facts().model));
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignRight, nameOf(device_.connection));

    if (!suspended()) return;
    // Drawn after the bar, so that the veil and the notice lie on top.
    painter.fillRect(projection.screen(), kVeil);
    painter.setFont(qt::appFont(qRound(kNoticeSize * devicePixelRatio())));
    painter.drawText(projection.screen(), Qt::AlignCenter, "Suspended. F4 resumes.");
}

}  // namespace zel::sim
