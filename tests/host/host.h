// The whole app without a window: real files, real fonts and images, the stand-in service, and a clock that only
// the test moves. Points are in content units. Looking for something that is not on screen throws.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "simulator/service/lending_service.h"
#include "tests/host/temp_folder.h"
#include "tests/host/test_device.h"
#include "tests/host/test_network.h"

namespace zel::test {

inline constexpr Orientation kPortrait = Orientation::Portrait;
inline constexpr Orientation kLandscape = Orientation::LandscapeLeft;

class Host {
    TempFolder folder_;

public:
    Host();
    ~Host();

    Settings settings;
    TestDevice device;
    TestFiles files;
    sim::LendingService service;
    TestNetwork network{service, device, files};
    std::vector<std::string> log;

    // Running.

    /// Makes the app, in place of any that runs, as if that had been killed. No event has reached it yet.
    void load(Orientation orientation = Orientation::Portrait);
    /// Reports the start event and settles.
    void start();
    void launch(Orientation orientation = Orientation::Portrait) { load(orientation), start(); }

    Platform& platform() { return *platform_; }
    App& app() { return *app_; }
    Shell& shell() { return app_->shell; }
    Store& store() { return shell().store; }
    const Viewport& screen() const { return platform_->viewport(); }
    const std::string& scene() const { return platform_->scenes.current(); }

    void frames(int count);
    void advance(Millis time);
    /// Long enough for any fade, turn, tap or rebuild to end.
    void settle() { advance(1200ms); }
    /// False if `done` did not come true within `limit`.
    bool advanceUntil(const std::function<bool()>& done, Millis limit = 30s);

    // The patron. Only tap, drag and pinch take time: a frame for each event.

    void finger(TouchPhase phase, Point at, int id = 1);
    void down(Point at, int id = 1) { finger(TouchPhase::Began, at, id); }
    void move(Point at, int id = 1) { finger(TouchPhase::Moved, at, id); }
    void up(Point at, int id = 1) { finger(TouchPhase::Ended, at, id); }
    /// Moves a finger that is down.
    void glide(Point from, Point to, int steps = 10, int id = 1);

    void tap(Point at);
    /// Taps the middle of what find() gives.
    void tap(const std::string& what) { tap(find(what).center()); }
    void drag(Point from, Point to, int steps = 10);
    /// Two fingers side by side about `center`, going from one distance apart to another.
    void pinch(Point center, double fromDistance, double toDistance);
    /// Into the text field on screen.
    void type(const std::string& text);

    void rotate(Orientation orientation) { platform_->reportOrientation(orientation); }
    void pressBack();
    void suspendAndResume();
    void openWithURL(const std::string& url) { platform_->reportSystemEvent({SystemEvent::Type::Open, url}); }

    // The screen.

    DisplayList shapes() const { return platform_->stage.displayList(); }
    /// The foremost shape that is this text, a picture whose path ends in it, or in a node of this name.
    std::optional<Shape> shape(const std::string& what) const;
    bool shows(const std::string& what) const { return shape(what).has_value(); }
    Rect find(const std::string& what) const;
    /// Back to front.
    std::vector<std::string> texts() const;
    /// The numbers of a reader's pages that show, ascending; a white sheet counts as the page it stands in for.
    std::vector<int> pagesOnScreen() const;
    /// Saves the screen at half the device's resolution, or at all of it on a small one.
    void screenshot(const Path& file);

    // The disk.

    Path documents() const { return folder_ / "documents"; }
    Path temporary() const { return folder_ / "temporary"; }
    /// Of a file among the documents; nothing if it is missing.
    std::optional<std::string> read(const Path& file) const { return Files().read(documents() / file); }
    void write(const Path& file, const std::string& content) const;

private:
    struct Media;
    std::unique_ptr<Media> media_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<App> app_;
    long long frameCount_ = 0;
};

}  // namespace zel::test
