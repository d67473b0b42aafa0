#include "platform/qt/device.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkInformation>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "platform/qt/scanner.h"

namespace zel::qt {
namespace {

// Loading the system's network monitor would hold up the first screen, which has no use for it.
constexpr std::chrono::milliseconds kNetworkWatchDelay{400};

}  // namespace

Connectivity QtDevice::connectivity() const {
    if (!std::exchange(networkWatched_, true)) {
        QTimer::singleShot(kNetworkWatchDelay, qApp, [] { QNetworkInformation::loadDefaultBackend(); });
    }
    const QNetworkInformation* network = QNetworkInformation::instance();
    if (!network) return {};  // a system that cannot tell, or not yet, counts as connected
    return {.isConnected = network->reachability() != QNetworkInformation::Reachability::Disconnected,
            .isMobile = network->transportMedium() == QNetworkInformation::TransportMedium::Cellular};
}

WallTime QtDevice::wallClock() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds QtDevice::utcOffset(WallTime time) const {
    return std::chrono::seconds(QDateTime::fromSecsSinceEpoch(time.time_since_epoch().count()).offsetFromUtc());
}

void QtDevice::keepAwake(bool awake) {
    if (awake && !releaseScreen_) releaseScreen_ = holdScreenOn();
    if (!awake && releaseScreen_) std::exchange(releaseScreen_, nullptr)();
}

void QtDevice::openURL(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtDevice::exit() {
    QCoreApplication::exit();
}

void QtDevice::showAlert(const Alert& alert, std::function<void(int button)> pressed) {
    auto* box = new QMessageBox(window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QString::fromStdString(alert.title));
    // The title stands in the box too, as not every system gives it a title bar. A server's words are never markup.
    box->setTextFormat(Qt::RichText);
    box->setText(QString("<p><b>%1</b></p><p style='white-space: pre-wrap'>%2</p>")
                     .arg(box->windowTitle().toHtmlEscaped(), QString::fromStdString(alert.message).toHtmlEscaped()));

    QList<QAbstractButton*> buttons;
    for (const std::string& label : alert.buttons) {
        buttons << box->addButton(QString::fromStdString(label), QMessageBox::ActionRole);
    }
    QObject::connect(box, &QDialog::finished, [box, buttons, window = window_, pressed = std::move(pressed)] {
        if (window) window->activateWindow();  // without a window manager nobody else gives the keys back
        if (pressed) pressed(static_cast<int>(std::max<qsizetype>(buttons.indexOf(box->clickedButton()), 0)));
    });
    box->open();
    box->activateWindow();
}

void QtDevice::scanQRCode(std::function<void(const std::string& text)> scanned) {
    if (!window_ || (scanner_ && !scanner_->isHidden())) return;
    const auto apologise = [this] {
        showAlert({"No camera", "No camera is available. Please type the code instead.", {"OK"}}, nullptr);
    };
    auto camera = openCamera_();
    if (!camera) return apologise();
    scanner_ = new Scanner(*window_, std::move(camera), std::move(scanned), apologise);
}

}  // namespace zel::qt
