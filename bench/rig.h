// The app in this process, on the real window, painter and loader, at sixty frames a second of real time.
// The rig runs the event loop itself, so that it can time every pass. Points are in content units.
#pragma once

#include <functional>
#include <optional>

#include "app/app.h"
#include "bench/home.h"
#include "bench/measure.h"
#include "online_reader/outside_app.h"
#include "platform/qt/host.h"
#include "platform/qt/http.h"
#include "platform/qt/window.h"

namespace zel::bench {

class TimedWindow : public qt::Window {
public:
    using Window::Window;

    double paintTime = 0;  ///< summed over all frames
    std::function<void()> onPainted;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Rig : online::ContentService, online::OptionBar, online::FooterBar {
public:
    /// Returns when the shelf is on screen.
    Rig(const Home& home, QSize pixels);

    TimedWindow& window() { return window_; }
    qt::QtPictures& pictures() { return host_.pictures; }
    const ReadingState& reading() const { return app_->shell.store.reading; }
    const Viewport& screen() const { return host_.platform.viewport(); }
    qt::Projection projection() const { return {screen(), window_.size()}; }
    DisplayList shapes() const { return host_.platform.stage.displayList(); }

    // Running.

    void frames(int count);
    void settle();
    /// Throws if `done` does not come true in good time.
    void runUntil(const std::string& what, const std::function<bool()>& done);

    /// Gets the cost of each frame that was painted: its input, its timers, its display list and its painting.
    std::function<void(double)> onFrameCost;
    /// The longest that the event loop was busy at a stretch since the last call.
    double takeLongestStall() { return std::exchange(longestStall_, 0); }

    // The patron. Each event takes a frame.

    /// The middle of the foremost shape in a node of that name, or of a picture with that file name.
    std::optional<Point> find(const std::string& what) const;
    void press(Point at);
    /// Without waiting for the next frame.
    void release(Point at);
    void tap(Point at) { drag(at, at, 0); }
    void drag(Point from, Point to, int steps);
    void pinch(double fromDistance, double toDistance, int steps);
    /// A swipe across a third of the screen, and the rest of half a second.
    void turnPage();

    /// Opens the first book's panel and tells where its Read button is.
    Point chooseBook();
    void openBook(FlipType effect);
    /// With the bars and the strip shown.
    void openOnline();

private:
    std::string getURL() const override { return home_.settings().portalServer + sim::LendingService::kContentPath; }
    void OptnBarShow(bool /*shown*/) override {}
    void FootBarShow(bool /*shown*/) override {}

    void frame(const std::function<void()>& input);
    void noteBusy(double time) { longestStall_ = std::max(longestStall_, time); }
    void mouse(QEvent::Type type, Point at);
    Point await(const std::string& what);

    const Home& home_;
    Files files_;
    qt::QtDevice device_;
    qt::QtHttp http_{files_};
    qt::Host host_{device_, http_, files_, home_.folders()};
    TimedWindow window_{host_.platform, host_.pictures};
    std::optional<App> app_;
    Stopwatch clock_;
    double longestStall_ = 0;
};

}  // namespace zel::bench
