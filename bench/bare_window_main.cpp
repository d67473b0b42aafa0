// The least that a Qt program can do to show a page: the yardstick for the app's launch.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class PageWindow : public QWidget {
public:
    explicit PageWindow(const QString& file) : page_(file) { resize(720, 960); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), page_);
    }

private:
    QImage page_;
};

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    PageWindow window(QApplication::arguments().value(1));
    window.show();
    return QApplication::exec();
}
