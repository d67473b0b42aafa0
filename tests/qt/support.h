// Image files and waiting for events, for the tests of the Qt side.
#pragma once

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <functional>
#include <string>

namespace zel::test {

inline QImage filled(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

inline std::string encoded(const QImage& image, const char* format = "png") {
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

/// Runs the event loop. If `done` never holds, the test runner's time limit ends the test.
inline void runUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace zel::test
