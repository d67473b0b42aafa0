// The window: it ticks the app's clock, paints what changed and turns the user's input into touches and events.
// It ticks sixty times a second only while something moves; a still screen sleeps until an event or a timer.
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
    /// Sixtieths of a second since the clock started.
    using Frames = std::chrono::duration<qint64, std::ratio<1, 60>>;

    Window(Platform& platform, QtPictures& pictures);
    ~Window() override;

    /// Gives the window `wanted`, or as much of it as the desktop has room for.
    void resizeWithinDesktop(QSize wanted);
    /// Starts the clock, which then ticks sixty times a second while the app has frames to show.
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
    std::chrono::nanoseconds elapsed() const;
    /// The time of the sixtieth of a second that is running.
    Millis frameTime() const;

    void tick();
    /// A frame at the next sixtieth of a second, for an event that may have changed what is shown.
    void wake();
    /// What comes after a frame: the next one, the next timer, or sleep.
    void scheduleAfterFrame(Frames next);
    void aimAt(Frames frame);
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
    Frames aim_{};  ///< of the ticker, while it runs
    Frames lastFrame_{-1};
    WheelPinch pinch_{platform_.touches};
    QLineEdit field_{this};
    std::shared_ptr<std::string> fieldText_;
    bool suspended_ = false;
    bool backKeyDown_ = false;
};

}  // namespace zel::qt
