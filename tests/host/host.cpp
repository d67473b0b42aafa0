/*
 * Drives the app frame by frame on a simulated clock and reads the result from the stage's display
 * list. load() builds a platform and an app around devices, files and a network that outlast them,
 * so a test can restart the app and find its data again. Time passes only through frames(), which
 * moves the device's clock, the app's loop and the network together. Gestures are touch events
 * with frames between them, and the lookups search the shapes of the moment.
 */
#include "tests/host/host.h"

#include <stdexcept>

#include "platform/qt/fonts.h"
#include "platform/qt/painter.h"
#include "platform/qt/pictures.h"
#include "shell/text.h"

namespace zel::test {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kPinchSteps = 10;
constexpr double kSliver = 1e-6;  // units of a page that only rounding puts on the screen

bool isCalled(const Shape& shape, const std::string& what) {
    if (const auto* text = std::get_if<TextLook>(&shape.look); text && text->layout->text() == what) return true;
    const auto* image = std::get_if<ImageLook>(&shape.look);
    // The slash makes the whole file name count: "cover.png" does not match "backcover.png".
    if (image && image->picture->path().native().ends_with('/' + what)) return true;
    // Ancestors count too, so the name of a group finds whatever is drawn inside it.
    for (const Node* node = shape.node; node; node = node->parent()) {
        if (node->name == what) return true;
    }
    return false;
}

}  // namespace

/// Pixels are decoded for screenshots only.
struct Host::Media : Pictures {
    qt::QtFonts fonts;
    qt::QtPictures pictures{ZEL_RESOURCES};

    std::shared_ptr<const Picture> load(const Path& file, Decode) override {
        // The decoding that the caller asked for is ignored, so a test does not pay for pixels
        // that it never draws.
        return pictures.load(file, Decode::WhenShown);
    }
};

Host::Host()
    : settings(loadSettings(Files(), Path(ZEL_RESOURCES) / "settings.json")),
      service({settings.gKeyList, {settings.gValueList1, settings.gValueList2, settings.gValueList3}},
              [this] { return device.wallClock(); }),
      media_(std::make_unique<Media>()) {}

// Defined here because Media, which a unique_ptr in the header owns, is a complete type only in
// this file.
Host::~Host() = default;

void Host::load(Orientation orientation) {
    // The app refers to the platform, so it must go first. The log, the device's time and the
    // files are kept.
    app_.reset();
    platform_.reset();
    frameCount_ = 0;
    const auto keep = [this](const std::string& line) { log.push_back(line); };
    platform_ = std::make_unique<Platform>(
        Services{device, network, files, media_->fonts, *media_, {documents(), ZEL_RESOURCES, temporary()}, keep},
        orientation);
    app_ = std::make_unique<App>(*platform_, settings);
}

void Host::start() {
    platform_->reportSystemEvent({SystemEvent::Type::Start});
    settle();
}

void Host::frames(int count) {
    for (; count > 0; --count) {
        // The time is derived from the frame count and not summed up, so rounding never builds up:
        // frames end at 16, 33 and 50 ms, and the 60th at exactly 1000.
        const Millis now(++frameCount_ * 1000 / kFramesPerSecond);
        const Millis elapsed = now - platform_->loop.now();
        // The device's clock moves before the loop runs, so code in the frame sees the new time;
        // the network follows after the frame.
        device.time += elapsed;
        platform_->loop.frame(now);
        network.advance(elapsed);
    }
}

void Host::advance(Millis time) {
    advanceUntil([] { return false; }, time);
}

bool Host::advanceUntil(const std::function<bool()>& done, Millis limit) {
    const Millis end = platform_->loop.now() + limit;
    while (!done()) {
        // Tested after `done`, so a condition that comes true on the last frame still counts. Time
        // passes in whole frames: a limit of 100 ms on a fresh clock takes six, and one of 10 ms
        // takes one, to 16 ms.
        if (platform_->loop.now() >= end) return false;
        frames(1);
    }
    return true;
}

void Host::finger(TouchPhase phase, Point at, int id) {
    platform_->touches.finger(phase, id, at, platform_->loop.now());
}

void Host::glide(Point from, Point to, int steps, int id) {
    for (int step = 1; step <= steps; ++step) {
        // The frame comes before the move, so each move has a later time than the event before it.
        // No frame follows the last move; drag() adds one after lifting the finger.
        frames(1);
        move(from + (to - from) * (static_cast<double>(step) / steps), id);
    }
}

void Host::tap(Point at) {
    // One step without any distance: the finger is down for one frame, and a second frame follows
    // its release.
    drag(at, at, 1);
}

void Host::drag(Point from, Point to, int steps) {
    down(from);
    glide(from, to, steps);
    up(to);
    frames(1);
}

void Host::pinch(Point center, double fromDistance, double toDistance) {
    const auto fingers = [&](TouchPhase phase, double apart) {
        // Both fingers report before the frame runs. At a distance of 100 they are 50 to the left
        // and 50 to the right of the centre.
        finger(phase, center - Point{apart / 2, 0}, 1);
        finger(phase, center + Point{apart / 2, 0}, 2);
        frames(1);
    };
    fingers(TouchPhase::Began, fromDistance);
    for (int step = 1; step <= kPinchSteps; ++step) {
        fingers(TouchPhase::Moved, std::lerp(fromDistance, toDistance, static_cast<double>(step) / kPinchSteps));
    }
    fingers(TouchPhase::Ended, toDistance);
}

void Host::type(const std::string& text) {
    for (const Shape& shape : shapes()) {
        if (const auto* field = std::get_if<FieldLook>(&shape.look)) {
            *field->text = text;
            return;
        }
    }
    throw std::runtime_error("There is no text field on screen");
}

void Host::pressBack() {
    for (const bool released : {false, true}) platform_->reportKey({KeyEvent::Key::Back, released});
}

void Host::suspendAndResume() {
    platform_->reportSystemEvent({SystemEvent::Type::Suspend});
    platform_->reportSystemEvent({SystemEvent::Type::Resume});
}

std::optional<Shape> Host::shape(const std::string& what) const {
    // The list is held in a variable because shapes() returns a new one on each call, and both
    // iterators must belong to the same list. Searching from the back finds the foremost match.
    const DisplayList list = shapes();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Shape& s) { return isCalled(s, what); });
    return found == list.rend() ? std::nullopt : std::optional(*found);
}

Rect Host::find(const std::string& what) const {
    const auto found = shape(what);
    if (!found) throw std::runtime_error("Not on screen: " + what);
    return found->quad.bounds();
}

std::vector<std::string> Host::texts() const {
    std::vector<std::string> texts;
    for (const Shape& shape : shapes()) {
        if (const auto* text = std::get_if<TextLook>(&shape.look)) texts.push_back(text->layout->text());
    }
    return texts;
}

std::vector<int> Host::pagesOnScreen() const {
    std::vector<int> pages;
    for (const Shape& shape : shapes()) {
        if (shape.extent().width() < kSliver) continue;
        for (const std::string_view prefix : {"book", "blank"}) {
            const std::string& name = shape.node->name;
            if (!name.starts_with(prefix)) continue;
            // What follows the prefix must be a number: "book12" gives 12, while a name such as
            // "bookshelf" is passed over. Two shapes of the same page give its number twice.
            if (const auto n = toWholeNumber(name.substr(prefix.size()))) pages.push_back(*n);
        }
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

void Host::screenshot(const Path& file) {
    const Size device = this->device.facts().pixels;
    const Size drawn = device * (device.width > kDesktop.pixels.width ? 0.5 : 1);
    const QSize pixels(static_cast<int>(drawn.width), static_cast<int>(drawn.height));
    // The device's size is given upright, so it is turned for landscape: 768 x 1024 becomes 1024 x
    // 768.
    qt::screenshot(shapes(), screen(), screen().landscape() ? pixels.transposed() : pixels, media_->pictures)
        .save(QString::fromStdString(file));
}

void Host::write(const Path& file, const std::string& content) const {
    const Path path = documents() / file;
    // Missing folders are made first, so a test can place a file before the app has ever run.
    if (!Files().makeFolder(path.parent_path()) || !Files().write(path, content)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace zel::test
