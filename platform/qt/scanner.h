// The QR scanner: the camera's picture over the whole window, until it holds a code or the patron cancels.
#pragma once

#include <QPushButton>
#include <QThreadPool>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/qt/camera.h"

namespace zel::qt {

std::optional<std::string> readQRCode(const QImage& picture);

/// It deletes itself when it is done, having called at most one of its callbacks.
class Scanner : public QWidget {
public:
    Scanner(QWidget& window, std::unique_ptr<Camera> camera, std::function<void(const std::string&)> scanned,
            std::function<void()> failed);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* window, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cover();
    void examine(const QImage& frame);
    /// False if it was done already.
    bool finish();

    std::unique_ptr<Camera> camera_;
    std::function<void(const std::string&)> scanned_;
    QImage frame_;
    bool decoding_ = false;
    bool done_ = false;
    QPushButton cancel_{"Cancel", this};
    QThreadPool decoder_;
};

}  // namespace zel::qt
