/*
 * Compares what the reader's state claims with what the stage really draws, and throws through
 * require on a mismatch. Control runs in a fixed order: comeToRest lets the pages settle first,
 * because requirePositionOnScreen rejects bent or displaced pages, as a page in mid-turn would be.
 * Pages are recognised by the names of their nodes, so the names are part of the contract here.
 * Leftovers differs from the free functions in that it carries counts from one call to the next,
 * so one object must outlive the scenes that it compares.
 */
#include "tests/soak/at_rest.h"

#include <cmath>

namespace zel::soak {
namespace {

constexpr int kStillFrames = 30;  // longer than a tap waits for a second one
// Also the width below which a page counts as not there.
constexpr double kTolerance = 0.01;
constexpr Millis kLongestDownload = 180s;  // that may go on behind the shelf, on the worst of networks

std::vector<Shape> pageShapes(const Borrower& host) {
    DisplayList shapes = host.shapes();
    std::erase_if(shapes, [](const Shape& shape) {
        const std::string& name = shape.node->name;
        return !name.starts_with("book") && !name.starts_with("blank");
    });
    return shapes;
}

// For pages 4 and 5 this gives "[ 4 5 ]"; an empty list gives "[ ]".
std::string listed(const std::vector<int>& pages) {
    std::string text;
    for (const int page : pages) text += ' ' + std::to_string(page);
    return '[' + text + " ]";
}

/// Worked out afresh, so as not to take the readers' word for it.
std::vector<int> pagesNamedBy(const ReadingState& reading, bool landscape) {
    // In portrait a page stands alone, and so does the cover in landscape.
    if (!landscape || reading.p1 == 1) return {reading.p1};
    // Position 4 or 5 gives 4 here, hence the spread 4 and 5. In a book of 4 pages there is no
    // fifth, so 4 stands alone.
    const int even = reading.p1 - reading.p1 % 2;
    return even < reading.maxPage ? std::vector{even, even + 1} : std::vector{even};
}

// One sum serves for all fields, since an infinity or a NaN in any term leaves the total not
// finite; opposite infinities add up to NaN. The whole subtree is walked without looking at
// visibility.
void requireFinite(const Node& node) {
    const Rect bounds = node.bounds();
    const auto [a, b, c, d] = node.corners;
    const double sum = node.x + node.y + node.xScale + node.yScale + node.alpha + bounds.width() + bounds.height();
    if (!std::isfinite(sum + distance(a + b, c + d)))
        require(false, "a coordinate of '" + node.name + "' is no number");
    if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children()) requireFinite(*child);
    }
}

// A lone page must be centred on the screen, while a page of a spread must touch the middle with
// its left or right edge.
void requireInPlace(const Shape& page, const Viewport& screen, bool lone) {
    const Rect bounds = page.quad.bounds();
    const double offSpine = std::min(std::abs(bounds.xMin - screen.halfW), std::abs(bounds.xMax - screen.halfW));
    const double offCenter = std::abs(bounds.center().x - screen.halfW);
    const Rect room = screen.screen().grown(kTolerance);
    // The intersection equals the page's own bounds only if no part of the page sticks out of the
    // screen by more than the tolerance.
    require((lone ? offCenter : offSpine) < kTolerance && room.intersected(bounds) == bounds,
            page.node->name + " rests out of its place");
}

}  // namespace

void comeToRest(Borrower& host) {
    std::vector<Shape> before;
    int stillFor = 0;
    const auto rests = [&] {
        const bool rebuilding = host.scene() == kTransitScene || host.scene() == kOnlineTransitScene;
        const std::vector<Shape> now = pageShapes(host);
        // The exchange stores the new shapes and hands back the old ones for the comparison. Any
        // change, or a scene of transit, puts the count back to 0, so the 30 matches must follow
        // one another without a break.
        stillFor = !rebuilding && std::exchange(before, now) == now ? stillFor + 1 : 0;
        return stillFor >= kStillFrames;
    };
    require(host.advanceUntil(rests), "the pages never come to rest");
}

void requireFiniteCoordinates(Borrower& host) {
    requireFinite(host.platform().stage.root());
}

void requirePositionOnScreen(Borrower& host) {
    if (host.scene() != kReaderScene && host.scene() != kOnlineReaderScene) return;
    const ReadingState& reading = host.store().reading;
    require(reading.p1 >= 1 && reading.p1 <= reading.maxPage, "the position is " + std::to_string(reading.p1));

    // In ascending order, which std::ranges::includes needs further down.
    const std::vector<int> named = pagesNamedBy(reading, host.screen().landscape());
    const std::vector<int> shown = host.pagesOnScreen();
    if (shown.empty() && host.shows("spinner")) return;  // the online reader waits for its first pages
    // A zoomed view may have been pushed partly or wholly off the screen.
    require(reading.scalef ? std::ranges::includes(named, shown) : named == shown,
            "the position names " + listed(named) + " but the screen shows " + listed(shown));

    require(!host.shows("mask"), "a curl's shadow is left");
    for (const Shape& page : pageShapes(host)) {
        // A page without width shows nothing, so neither its shape nor its place is judged.
        if (page.extent().width() < kTolerance) continue;
        require(page.quad.isRect(), page.node->name + " is left bent");
        if (!reading.scalef) requireInPlace(page, host.screen(), named.size() == 1);
        if (const auto* image = std::get_if<ImageLook>(&page.look)) {
            const Path& file = image->picture->path();
            // The folder is named after the book and the file after the page: with B1 open, the
            // node book2 must show a file with the stem 2 from a folder B1.
            require(file.parent_path().filename() == reading.choice_bookcode &&
                        "book" + file.stem().string() == page.node->name,
                    page.node->name + " shows " + file.string());
        }
    }
    // Either page of a spread may be named: on 4 and 5, both "4" and "5" pass.
    if (const auto label = host.shape("pageNumber")) {
        const std::string& number = std::get<TextLook>(label->look).layout->text();
        require(number == std::to_string(named.front()) || number == std::to_string(named.back()),
                "the slider says " + number + " on " + listed(named));
    }
}

// The baseline is taken through host_, so host_ has to stay declared before the two counts.
Leftovers::Leftovers(Borrower& host)
    : host_(host), idleListeners_(listeners()), idleTasks_(host.platform().loop.pendingCount()) {}

std::size_t Leftovers::listeners() const {
    const Platform& platform = host_.platform();
    return platform.touches.screenWide.listenerCount() + platform.touches.lifted.listenerCount() +
           platform.systemEvents.listenerCount() + platform.orientationChanges.listenerCount();
}

void Leftovers::requireNone() {
    const std::string scene = host_.scene();
    if (isBookReaderScene(scene) || isOnlineReaderScene(scene)) {
        if (host_.pagesOnScreen().empty()) return;  // it may not be built yet
        // The first visit to a scene stores its count and so matches itself; emplace leaves that
        // entry alone on later visits, which must then find the same number.
        require(readerListeners_.emplace(scene, listeners()).first->second == listeners(),
                "the reader has another number of listeners than before");
        return;
    }
    require(listeners() == idleListeners_, "a listener is left over");
    if (!host_.onShelf()) return;
    // Fewer tasks than at the start are fine. Leaving the shelf also ends the wait, since the idle
    // count holds only there.
    const auto idle = [this] { return !host_.onShelf() || host_.platform().loop.pendingCount() <= idleTasks_; };
    require(host_.advanceUntil(idle, kLongestDownload), "a timer or a frame listener is left over");
}

}  // namespace zel::soak
