// The window: it ticks the app's clock, paints what changed and turns the user's input into touches and events.
// A window wider than high is a device held in landscape; any other resizing only scales the picture.
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>

#include "platform/platform.h"
#include "platform/qt/pictures.h"
#include "platform/qt/projection.h"
#include "platform/qt/wheel_pinch.h"

namespace zel::qt {

struct PaintCounts {
    int frames = 0;
    int blankPictures = 0;  ///< painted without their pixels, summed over the frames
};

class Window : public QWidget {
public:
    Window(Platform& platform, QtPictures& pictures);
    ~Window() override;

    /// Gives the window `wanted`, or as much of it as the desktop has room for.
    void resizeWithinDesktop(QSize wanted);
    /// Starts the clock, which then ticks sixty times a second.
    void start();
    /// One frame at the time `now`.
    void frame(Millis now);

    const PaintCounts& counts() const { return counts_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* field, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    /// Paints over the app, in device pixels.
    virtual void decorate(QPainter& /*painter*/, const Projection& /*projection*/) {}

    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended);

    Platform& platform_;

private:
    Projection projection() const;
    Point toContent(QPointF position) const;
    QRect toWidget(const QRect& pixels) const;
    Millis now() const;

    void tick();
    void refresh();
    void present();
    void repaintPicture(const Picture& picture);
    void placeField();

    void finger(TouchPhase phase, int id, QPointF position);
    void mouse(const QMouseEvent& event);
    bool takes(const QTouchEvent& event) const;
    void touch(const QTouchEvent& event);
    bool key(const QKeyEvent& event);

    QtPictures& pictures_;
    DisplayList list_;
    PaintCounts counts_;
    QElapsedTimer clock_;
    QTimer ticker_;
    WheelPinch pinch_{platform_.touches};
    QLineEdit field_{this};
    std::shared_ptr<std::string> fieldText_;
    bool suspended_ = false;
    bool backKeyDown_ = false;
};

}  // namespace zel::qt
