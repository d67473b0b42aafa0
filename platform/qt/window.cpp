#include "platform/qt/window.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "platform/qt/painter.h"

namespace zel::qt {
namespace {

using Frames = Window::Frames;
using std::chrono::ceil;
using std::chrono::floor;
using std::chrono::nanoseconds;

constexpr int kMouseFinger = 0;
constexpr int kFirstTouchFinger = 1;
constexpr double kNotch = 120;        // of a wheel's angle, as Qt counts it
constexpr double kNotchScroll = 120;  // units
constexpr QSize kLeastSize{120, 120};

std::optional<TouchPhase> phaseOf(QEventPoint::State state) {
    switch (state) {
        case QEventPoint::Pressed: return TouchPhase::Began;
        case QEventPoint::Updated: return TouchPhase::Moved;
        case QEventPoint::Released: return TouchPhase::Ended;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(Platform& platform, QtPictures& pictures) : platform_(platform), pictures_(pictures) {
    setWindowTitle("ZelReader");
    setMinimumSize(kLeastSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);

    field_.hide();
    field_.installEventFilter(this);
    field_.setInputMethodHints(Qt::ImhDigitsOnly);
    connect(&field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (fieldText_) *fieldText_ = text.toStdString();
        refresh();  // or clearing the field before the next frame would look like no change
    });

    ticker_.setSingleShot(true);
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.callOnTimeout([this] { tick(); });
    pictures_.onPixels = [this](const Picture& picture) {
        repaintPicture(picture);
        wake();
    };
    pictures_.sizeInWaiting = [this](const Picture& picture) {
        return sizeOnStage(picture, platform_.stage, projection());
    };

    // A phone sends its apps to the background without minimising their windows.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this, away = false](auto state) mutable {
        if (std::exchange(away, state == Qt::ApplicationSuspended) != (state == Qt::ApplicationSuspended))
            setSuspended(away);
    });
}

Window::~Window() {
    platform_.loop.setHost({});  // the loop may outlive the window, and must not wake it then
    pictures_.onPixels = nullptr;
    pictures_.sizeInWaiting = nullptr;
}

void Window::resizeWithinDesktop(QSize wanted) {
    const QSize room = screen()->availableSize();
    resize(wanted.boundedTo(room) == wanted ? wanted : wanted.scaled(room, Qt::KeepAspectRatio));
}

void Window::start() {
    clock_.start();
    // Frames, and the events between them, are stamped with the sixtieth of a second that they fall in. So the
    // timers and transitions that an event starts keep step with the frames as if the window had ticked all along,
    // and a timer of nine frames' time fires on every ninth frame.
    platform_.loop.setHost({.clock = [this] { return frameTime(); }, .wake = [this] { wake(); }});
    tick();
}

Millis Window::now() const {
    return clock_.isValid() ? Millis(clock_.elapsed()) : platform_.loop.now();
}

nanoseconds Window::elapsed() const {
    return nanoseconds(clock_.nsecsElapsed());
}

Millis Window::frameTime() const {
    return floor<Millis>(floor<Frames>(elapsed()));
}

/// Each tick is aimed at a sixtieth of a second, which no interval of whole milliseconds would keep to.
void Window::tick() {
    const nanoseconds now = elapsed();
    lastFrame_ = std::max(floor<Frames>(now), aim_);  // the ticker may fire a little early
    frame(floor<Millis>(lastFrame_));
    scheduleAfterFrame(std::max(lastFrame_ + Frames(1), floor<Frames>(now + 1ms) + Frames(1)));
}

void Window::frame(Millis now) {
    pinch_.step(now);
    platform_.loop.frame(now);
    refresh();
}

void Window::wake() {
    if (clock_.isValid()) aimAt(std::max(ceil<Frames>(elapsed()), lastFrame_ + Frames(1)));
}

void Window::scheduleAfterFrame(Frames next) {
    ticker_.stop();  // what woke it during the frame has had the frame
    const Loop& loop = platform_.loop;
    if (loop.needsFrames() || pinch_.running()) return aimAt(next);
    // A timer fires on the first frame at or after its time, as it would with the window ticking.
    if (const auto due = loop.nextTimer()) aimAt(std::max(ceil<Frames>(*due), next));
}

void Window::aimAt(Frames frame) {
    if (ticker_.isActive() && aim_ <= frame) return;
    aim_ = frame;
    ticker_.start(std::max(ceil<Millis>(frame - elapsed()), 0ms));
}

Projection Window::projection() const {
    return {platform_.viewport(), size() * devicePixelRatio()};
}

Point Window::toContent(QPointF position) const {
    return projection().toContent(position * devicePixelRatio());
}

QRect Window::toWidget(const QRect& pixels) const {
    const double ratio = devicePixelRatio();
    return QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
}

void Window::refresh() {
    DisplayList list = platform_.stage.displayList();
    if (list == list_) return;
    update(toWidget(projection().touched(damage(list_, list))));
    list_ = std::move(list);
    present();
}

void Window::present() {
    requestPixels(list_, projection(), pictures_);
    placeField();
}

void Window::repaintPicture(const Picture& picture) {
    for (const Shape& shape : list_) {
        const auto* look = std::get_if<ImageLook>(&shape.look);
        if (look && look->picture.get() == &picture) update(toWidget(projection().touched(shape.extent())));
    }
}

void Window::placeField() {
    const auto shape =
        std::ranges::find_if(list_, [](const Shape& s) { return std::holds_alternative<FieldLook>(s.look); });
    if (shape == list_.end()) {
        fieldText_.reset();
        field_.hide();
        return;
    }
    const auto& look = std::get<FieldLook>(shape->look);
    const bool appears = std::exchange(fieldText_, look.text) != look.text;
    if (const auto text = QString::fromStdString(*look.text); text != field_.text()) field_.setText(text);
    field_.setGeometry(toWidget(projection().snapped(shape->quad.bounds())));
    field_.setFont(fieldFont(field_.height()));
    field_.show();
    if (appears) field_.setFocus();
}

void Window::paintEvent(QPaintEvent* event) {
    const double ratio = devicePixelRatio();
    const QRect area = QTransform::fromScale(ratio, ratio).mapRect(QRectF(event->rect())).toAlignedRect();
    QPainter painter(this);
    painter.scale(1 / ratio, 1 / ratio);
    counts_.blankPictures += paint(painter, list_, projection(), area);
    ++counts_.frames;
    decorate(painter, projection());
}

void Window::resizeEvent(QResizeEvent* /*event*/) {
    const Orientation held = width() > height() ? Orientation::LandscapeLeft : Orientation::Portrait;
    if (held != platform_.orientation()) {
        pinch_.cancel();
        platform_.reportOrientation(held);
    }
    list_ = platform_.stage.displayList();
    present();
}

void Window::setSuspended(bool suspended) {
    if (std::exchange(suspended_, suspended) == suspended) return;
    pinch_.cancel();
    platform_.reportSystemEvent({suspended ? SystemEvent::Type::Suspend : SystemEvent::Type::Resume});
    update();
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: mouse(*static_cast<QMouseEvent*>(event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:

            if (!takes(*static_cast<QTouchEvent*>(event))) return QWidget::event(event);
            touch(*static_cast<QTouchEvent*>(event));
            break;
        case QEvent::TouchCancel:
        case QEvent::WindowBlocked:  // an alert takes the rest of the touch
            platform_.touches.cancelAll();
            return QWidget::event(event);
        case QEvent::WindowUnblocked: wake(); return QWidget::event(event);
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!key(*static_cast<QKeyEvent*>(event))) return QWidget::event(event);
            break;
        case QEvent::WindowStateChange:
            if (isMinimized() !=
                static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized)) {
                setSuspended(isMinimized());
            }
            return QWidget::event(event);
        default: return QWidget::event(event);
    }
    event->accept();
    return true;
}

/// The field would keep the back key's release to itself.
bool Window::eventFilter(QObject* /*field*/, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return isKey && key(*static_cast<QKeyEvent*>(event));
}

void Window::finger(TouchPhase phase, int id, QPointF position) {
    if (suspended_) return;
    const Point at = toContent(position);
    if (phase == TouchPhase::Began && !platform_.viewport().screen().contains(at)) return;
    platform_.touches.finger(phase, id, at, now());
    // A tap may have opened a book: its pages are decoded from now, not from the next frame.
    if (phase == TouchPhase::Ended) refresh();
}

void Window::mouse(const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) return finger(TouchPhase::Moved, kMouseFinger, event.position());
    if (event.button() != Qt::LeftButton) return;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    finger(released ? TouchPhase::Ended : TouchPhase::Began, kMouseFinger, event.position());
}

/// A touchpad moves the pointer, and the field and the scanner want their touches as clicks, which Qt makes of
/// those that nobody takes.
bool Window::takes(const QTouchEvent& event) const {
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) return false;
    return event.type() != QEvent::TouchBegin || !childAt(event.points().first().position().toPoint());
}

void Window::touch(const QTouchEvent& event) {
    for (const QEventPoint& point : event.points()) {
        if (const auto phase = phaseOf(point.state())) finger(*phase, kFirstTouchFinger + point.id(), point.position());
    }
}

/// A release counts only after its press: the Escape that closed an alert is no back key.
bool Window::key(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back) return false;
    if (event.isAutoRepeat() || suspended_) return true;
    const bool released = event.type() == QEvent::KeyRelease;
    if (std::exchange(backKeyDown_, !released) || !released) platform_.reportKey({KeyEvent::Key::Back, released});
    return true;
}

void Window::wheelEvent(QWheelEvent* event) {
    if (suspended_) return;
    const Point at = toContent(event->position());
    const double notches = event->angleDelta().y() / kNotch;
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        pinch_.turn(at, notches, platform_.viewport().screen());
        wake();
    } else {
        platform_.touches.wheel(at, notches * kNotchScroll);
    }
}

}  // namespace zel::qt
