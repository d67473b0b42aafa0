#include "tests/desktop/display.h"

#include <X11/XWDFile.h>

#include <QFile>
#include <QtEndian>

namespace zel::desktop {
namespace {

constexpr int kDragSteps = 8;

QStringList serverArguments(QSize size, const std::filesystem::path& folder) {
    // It picks a free display number, prints it when it is ready, and keeps its screen in a file in the folder.
    const QString options = "-displayfd 1 -screen 0 %1x%2x24 -nocursor -noreset -nolisten tcp -fbdir";
    return options.arg(size.width()).arg(size.height()).split(' ') << folder.c_str();
}

QString moveTo(QPoint at) {
    return QString("mousemove %1 %2 ").arg(at.x()).arg(at.y());
}

}  // namespace

Display::Display(QSize size) : server_("Xvfb", serverArguments(size, folder_.path())) {
    environment_.insert("DISPLAY", ':' + server_.readLine());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Or D-Bus forks to launch a bus, and under AddressSanitizer that child can hang for ever, holding our pipes.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment_.remove("QT_SCALE_FACTOR");
    environment_.remove("QT_SCREEN_SCALE_FACTORS");
}

QImage Display::grab() const {
    QFile file(folder_ / "Xvfb_screen0");
    const uchar* bytes = file.open(QFile::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!bytes) throw std::runtime_error("cannot read the screen");

    const auto field = [bytes](std::size_t offset) { return qFromBigEndian<qint32>(bytes + offset); };
    const uchar* pixels =
        bytes + field(offsetof(XWDFileHeader, header_size)) + field(offsetof(XWDFileHeader, ncolors)) * sz_XWDColor;
    const QImage screen(pixels, field(offsetof(XWDFileHeader, pixmap_width)),
                        field(offsetof(XWDFileHeader, pixmap_height)), field(offsetof(XWDFileHeader, bytes_per_line)),
                        QImage::Format_RGB32);
    return screen.convertToFormat(QImage::Format_RGB888);  // a copy, without the byte that X leaves undefined
}

void Display::click(QPoint at) const {
    xdotool(moveTo(at) + "mousedown 1 mouseup 1");
}

void Display::drag(QPoint from, QPoint to) const {
    QString commands = moveTo(from) + "mousedown 1 ";
    for (int step = 1; step <= kDragSteps; ++step) commands += moveTo(from + (to - from) * step / kDragSteps);
    xdotool(commands + "mouseup 1");
}

void Display::type(const QString& text) const {
    Process("xdotool", {"type", text}, environment_).finish();
}

void Display::press(const QString& key) const {
    xdotool("key " + key);
}

void Display::resize(const QString& title, QSize size) const {
    xdotool(QString("search --sync --onlyvisible --name \"%1\" windowsize %2 %3")
                .arg(title, QString::number(size.width()), QString::number(size.height())));
}

void Display::xdotool(const QString& commands) const {
    Process("xdotool", QProcess::splitCommand(commands), environment_).finish();
}

}  // namespace zel::desktop
