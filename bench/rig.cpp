/*
 * Drives the app one frame at a time against the real clock, as a patron with a mouse or two
 * fingers would. Nearly all goes through Rig::frame, which handles events until the next sixtieth
 * of a second is due, then gives the input, advances the window and lets it paint. Gestures are
 * rows of such frames, and waiting means running frames until a condition holds. Targets are
 * looked up in the display list, so a tap lands where the shape is at that moment.
 */
#include "bench/rig.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <thread>

#include "online_reader/online_reader.h"
#include "platform/qt/convert.h"
#include "shell/scene_names.h"

namespace zel::bench {
namespace {

constexpr double kFrameTime = 1000.0 / 60;
constexpr std::chrono::microseconds kIdlePause{250};
constexpr int kSettleFrames = 26;
constexpr int kPatienceFrames = 1200;
constexpr int kTurnFrames = 30;
constexpr int kSwipeSteps = 6;

DeviceFacts factsOf(QSize pixels) {
    // The smaller side becomes the width, whichever way the window lies: 1920 x 1080 gives 1080 x
    // 1920.
    const auto [width, height] = std::minmax<double>({1.0 * pixels.width(), 1.0 * pixels.height()});
    DeviceFacts facts = qt::systemFacts();
    facts.pixels = {width, height};
    return facts;
}

bool isCalled(const Shape& shape, const std::string& what) {
    const auto* image = std::get_if<ImageLook>(&shape.look);
    if (image && image->picture->path().filename() == what) return true;
    // A shape also answers to the names of all nodes above it, so a named node is found through
    // whatever its children draw.
    for (const Node* node = shape.node; node; node = node->parent()) {
        if (node->name == what) return true;
    }
    return false;
}

}  // namespace

void TimedWindow::paintEvent(QPaintEvent* event) {
    // Adds up, so Rig::frame sets it to zero before each frame. The callback runs outside the
    // timing and does not count as painting.
    paintTime += timed([&] { Window::paintEvent(event); });
    if (onPainted) onPainted();
}

// Keeps a reference to the home, which must therefore outlive the rig. The online reader is added
// before the start event, and the last line runs frames until the shelf shows the frame it waits
// for.
Rig::Rig(const Home& home, QSize pixels) : home_(home), device_(factsOf(pixels)) {
    host_.platform.log = [](const std::string&) {};
    device_.setWindow(window_);
    window_.resize(pixels);
    window_.show();
    app_.emplace(host_.platform, home.settings());
    online::addOnlineReader(app_->shell, {*this, *this, *this});
    host_.platform.reportSystemEvent({SystemEvent::Type::Start});
    await("frame " + Home::bookcode(Home::kBooks));
}

void Rig::frame(const std::function<void()>& input) {
    const auto pass = [] { return timed([] { QCoreApplication::processEvents(); }); };
    // The next tick after now: at 40 ms, two ticks have passed and the third is due at 50 ms.
    // After an overlong frame the missed ticks are dropped, not caught up.
    const double due = (std::floor(clock_.ms() / kFrameTime) + 1) * kFrameTime;
    while (clock_.ms() < due) {
        // Each pass is noted by itself, because the pause after it ends the busy stretch.
        noteBusy(pass());
        std::this_thread::sleep_for(kIdlePause);
    }

    const int framesBefore = window_.counts().frames;
    window_.paintTime = 0;
    const double logic = timed([&] {
        if (input) input();
        window_.frame(Millis(std::lround(due)));
    });
    // Nothing rests between the logic and this pass, so they count as one stretch: 9 ms and 12 ms
    // make a stall of 21 ms.
    noteBusy(logic + pass());
    // Takes the paint time alone and not the whole pass, so other events handled in it do not
    // raise the cost of the frame.
    if (onFrameCost && window_.counts().frames > framesBefore) onFrameCost(logic + window_.paintTime);
}

void Rig::frames(int count) {
    for (; count > 0; --count) frame(nullptr);
}

void Rig::settle() {
    frames(kSettleFrames);
}

void Rig::runUntil(const std::string& what, const std::function<bool()>& done) {
    // The condition is asked before the first frame, so one that already holds costs no time. At
    // full speed 1200 frames are 20 seconds; late frames make it longer.
    for (int waited = 0; !done(); ++waited) {
        if (waited == kPatienceFrames) throw std::runtime_error("Waited in vain for " + what);
        frames(1);
    }
}

std::optional<Point> Rig::find(const std::string& what) const {
    const DisplayList list = shapes();
    // Goes from the back of the list, where the shapes drawn last and so on top are.
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Shape& s) { return isCalled(s, what); });
    return found == list.rend() ? std::nullopt : std::optional(found->quad.bounds().center());
}

Point Rig::await(const std::string& what) {
    runUntil(what, [&] { return find(what).has_value(); });
    // No frame runs between the wait and this second search, so there is a result to take.
    return *find(what);
}

void Rig::mouse(QEvent::Type type, Point at) {
    const QPointF pixel = projection().transform().map(qt::toQt(at));
    // Qt reports the buttons as they are after the event: none at a release, the left one still
    // held during a move, though a move itself is caused by no button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pixel, pixel, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QCoreApplication::sendEvent(&window_, &event);
}

void Rig::press(Point at) {
    frame([&] { mouse(QEvent::MouseButtonPress, at); });
}

void Rig::release(Point at) {
    mouse(QEvent::MouseButtonRelease, at);
}

void Rig::drag(Point from, Point to, int steps) {
    press(from);
    // With no steps, as in a tap, the loop and its division are skipped. Otherwise the last step
    // lands exactly on the goal.
    for (int step = 1; step <= steps; ++step) {
        frame([&] { mouse(QEvent::MouseMove, from + (to - from) * (1.0 * step / steps)); });
    }
    frame([&] { release(to); });
}

// The fingers lie level on either side of the screen's centre and move in the same frame. From 100
// to 200 in four steps they are 125, 150, 175 and 200 apart.
void Rig::pinch(double fromDistance, double toDistance, int steps) {
    const auto fingers = [this](TouchPhase phase, double apart) {
        frame([&] {
            Platform& platform = host_.platform;
            platform.touches.finger(phase, 1, screen().center() - Point{apart / 2, 0}, platform.loop.now());
            platform.touches.finger(phase, 2, screen().center() + Point{apart / 2, 0}, platform.loop.now());
        });
    };
    fingers(TouchPhase::Began, fromDistance);
    for (int step = 1; step <= steps; ++step) {
        fingers(TouchPhase::Moved, std::lerp(fromDistance, toDistance, 1.0 * step / steps));
    }
    fingers(TouchPhase::Ended, toDistance);
}

// Swipes leftwards to the centre. Of the 30 frames the drag uses 8, so 22 remain for the page to
// come to rest; if the page number has not grown by then, the run ends with an error.
void Rig::turnPage() {
    const int before = reading().p1;
    const Point way{screen().width() / 3, 0};
    drag(screen().center() + way, screen().center(), kSwipeSteps);
    frames(kTurnFrames - kSwipeSteps - 2);  // the press and the release took a frame each
    if (reading().p1 <= before) throw std::runtime_error("Page " + std::to_string(before) + " did not turn");
}

Point Rig::chooseBook() {
    tap(await("frame " + Home::bookcode(1)));
    return await("Button_Read");
}

void Rig::openBook(FlipType effect) {
    tap(chooseBook());
    await("book1");
    settle();
    // The effect is switched before the tap that sends the bars away, since await needs the button
    // on the stage.
    if (reading().oldflipType != effect) tap(await("b_switchpage02.png"));
    tap(screen().center());
    runUntil("the bars to go", [&] { return !reading().optionf && reading().oldflipType == effect; });
    settle();
}

void Rig::openOnline() {
    // Sets the reading state directly instead of going through the shelf, and must do so before
    // the scene is entered.
    app_->shell.store.reading.openBook(Home::bookcode(1), home_.pageCount);
    host_.platform.scenes.go(kOnlineReaderScene);
    await("book1");
    if (!reading().optionf) tap(screen().center());
    await("thumb1");
    settle();
}

}  // namespace zel::bench
