// A book in the online reader, inside the simulator's stand-in app. Unless a test picks another device, the screen
// is just the content area, which a page fills in portrait.
#pragma once

#include <gmock/gmock.h>

#include "simulator/outside_app.h"
#include "tests/host/host.h"

namespace zel::test {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr const char* kBackButton = "b_backstore.png";
inline constexpr const char* kContentsButton = "b_toc.png";
inline constexpr const char* kSlideButton = "b_switchpage02.png";
inline constexpr const char* kCloseQuestion = "Would you like to close the book ?";

struct Opening {
    int pages = 12;
    std::optional<int> at;
    Orientation orientation = kPortrait;
    FlipType effect = FlipType::Slide;
};

class OnlinePatron : public Host {
public:
    sim::Book book;
    std::optional<sim::StandInApp> outside;

    /// Starts the app afresh and opens the book. No time passes.
    void enter(const Opening& opening = {});
    /// Also waits until all that can come has come and the bars have gone again.
    void open(const Opening& opening = {});
    void closeBook();

    ReadingState& reading() { return store().reading; }
    Path lastPageFile() const { return temporary() / book.bookcode / "lastpage.txt"; }
    std::optional<std::string> savedPage() const { return Files().read(lastPageFile()); }
    void savePage(const std::string& text) const;

    Point leftZone() const { return {screen().left() + 10, screen().centerY()}; }
    Point rightZone() const { return {screen().right() - 10, screen().centerY()}; }
    void tapAndSettle(Point at) { tap(at), settle(); }
    void doubleTap(Point at) { tap(at), tap(at); }
    void swipe(double way) { drag(screen().center(), screen().center() + Point{way, 0}); }
    void rotateAndSettle(Orientation orientation) { rotate(orientation), settle(); }

    bool barsShown() const { return shows(kBackButton); }
    void openBars() { tapAndSettle(screen().center()); }
    Rect page(int n) const { return find("book" + std::to_string(n)); }
    Rect thumbnail(int n) const { return find("thumb" + std::to_string(n)); }
    /// The pages whose thumbnails lie in the red frame.
    std::vector<int> framed() const;
};

class OnlineReader : public testing::Test, public OnlinePatron {};

inline std::string pagePath(int n) {
    return "/content/B1/" + std::to_string(n) + "/150/content.png";
}

}  // namespace zel::test
