/*
 * Turns dice rolls into touches and other inputs, and checks around each that the profile has lost
 * nothing it may not lose. Gestures are built from single touches in finger, which passes them to
 * send, the one place where events are counted and the profile is compared. fingers_ remembers
 * which fingers are down and where, across gestures, and has to agree with what the host was told.
 * A Leave lists the losses that an input is entitled to cause.
 */
#include "tests/soak/hands.h"

#include "shell/text.h"
#include "tests/soak/screens.h"

namespace zel::soak {
namespace {

constexpr int kMostFingers = 4;
constexpr int kMostSteps = 5;
constexpr double kFootHeight = 200;

// A node that is hidden and not touchable takes its whole subtree out, so children are not asked
// on their own.
void collectControls(const Node& node, std::vector<const Node*>& controls) {
    if (!node.visible && !node.touchableWhenInvisible) return;
    if (node.takesTouches()) controls.push_back(&node);
    if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children()) collectControls(*child, controls);
    }
}

}  // namespace

void Hands::event(const std::string& kind, const std::function<void()>& input) {
    // A rotation or a resume cancels the fingers that are down, and the bookmark icon acts on that too.
    ProfileWatch::Leave leave;
    for (const auto& [id, at] : fingers_) {
        // Grants the open page alone, not the other delete marks that leaveToLiftAt lets through.
        if (leaveToLiftAt(at).bookmarks.contains(host_.store().reading.p1))
            leave.bookmarks = {host_.store().reading.p1};
    }
    send(kind, input, leave);
}

void Hands::send(const std::string& kind, const std::function<void()>& input, const ProfileWatch::Leave& leave) {
    ++events_;
    ++tally_["monkey: events"];
    ++tally_["monkey: events by kind: " + kind];
    // Noted before the input, which may lead to another screen.
    ++tally_["monkey: events by screen: " + nameOf(screenOf(host_))];
    if (host_.inBookReader() || host_.scene() == kOnlineReaderScene) {
        ++tally_["monkey: events by the open book's pages: " + std::to_string(host_.store().reading.maxPage)];
    }
    // Catches a loss from before this input, so that it is not blamed on it or excused by its
    // leave.
    profile_.requireNothingLost({});
    input();
    profile_.requireNothingLost(leave);
}

// Time alone has no leave to remove anything.
void Hands::wait(int frames) {
    host_.frames(frames);
    profile_.requireNothingLost({});
}

/// A list picks the entry on which the finger landed, and that may have moved since, so any delete mark will do.
ProfileWatch::Leave Hands::leaveToLiftAt(Point at) const {
    constexpr std::string_view kDeleteMark = "delete";
    ProfileWatch::Leave leave;
    for (const Shape& shape : host_.shapes()) {
        const std::string& name = shape.node->name;
        // The number behind the prefix is the page: delete12 permits the loss of bookmark 12.
        // These marks count wherever they lie, whereas the icon and the button below must be under
        // the finger.
        if (name.starts_with(kDeleteMark))
            leave.bookmarks.insert(toWholeNumber(name.substr(kDeleteMark.size())).value());
        if (!shape.quad.bounds().contains(at)) continue;
        const auto* image = std::get_if<ImageLook>(&shape.look);
        if (image && image->picture->path().filename().string().starts_with("i_bookmark")) {
            leave.bookmarks.insert(host_.store().reading.p1);
        }
        leave.endedLoan = leave.endedLoan || shape.node->parent()->name == "Button_Delete";
    }
    return leave;
}

void Hands::finger(TouchPhase phase, int id, Point at) {
    // Entered before the count is taken and erased after it, so a touch includes its own finger:
    // the last one to lift is still "touch, 1 down".
    fingers_[id] = at;
    const std::string kind = "touch, " + std::to_string(fingers_.size()) + " down";
    const bool lifts = Touch{phase}.lifted();
    if (lifts) fingers_.erase(id);
    // The leave is worked out before the host gets the touch, while the shapes under the finger
    // are still there.
    send(
        kind, [&] { host_.finger(phase, at, id); }, lifts ? leaveToLiftAt(at) : ProfileWatch::Leave{});
    wait(dice_.between(0, 2));
}

Point Hands::anywhere() {
    const Rect screen = host_.screen().screen();
    return {dice_.within(screen.xMin, screen.xMax), dice_.within(screen.yMin, screen.yMax)};
}

// Returns the lowest free id: with 1 and 3 down, that is 2. A fifth finger first makes the other
// four lift.
int Hands::land(Point at) {
    if (fingers_.size() == kMostFingers) liftAll();
    int id = 1;
    while (fingers_.contains(id)) ++id;
    finger(TouchPhase::Began, id, at);
    return id;
}

void Hands::liftAll() {
    while (!fingers_.empty()) {
        // Both phases must count as lifted in finger, which erases the entry; otherwise this loop
        // would not end.
        const auto [id, at] = *fingers_.begin();
        finger(dice_.oneIn(8) ? TouchPhase::Canceled : TouchPhase::Ended, id, at);
    }
}

void Hands::tap(Point at) {
    // land runs first, as an argument, so the finger is down before it lifts.
    finger(TouchPhase::Ended, land(at), at);
}

void Hands::doubleTap() {
    const Point at = anywhere();
    tap(at);
    tap(at);
}

void Hands::tapControl() {
    Stage& stage = host_.platform().stage;
    std::vector<const Node*> controls;
    collectControls(stage.root(), controls);
    std::vector<Point> places;
    for (const Node* control : controls) {
        const Point center = control->bounds().center();
        if (!host_.screen().screen().contains(center)) continue;
        const auto targets = stage.touchTargets(center);
        // Kept only if the control itself is the first to be offered a touch at its centre, which
        // leaves out those that are covered.
        if (!targets.empty() && targets.front().get() == control) places.push_back(center);
    }
    tap(places.empty() ? anywhere() : dice_.among(places));
}

void Hands::drag(Point from, Point to) {
    const int id = land(from);
    const int steps = dice_.between(1, kMostSteps);
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the finger stops at a quarter, half, three quarters and the full way.
        finger(TouchPhase::Moved, id, from + (to - from) * (static_cast<double>(step) / steps));
    }
    if (dice_.oneIn(4)) finger(TouchPhase::Moved, id, {anywhere().x, to.y});  // a change of mind
    // Lifts where the finger last was, which a change of mind may have moved. One time in ten it
    // stays down for the next gesture to meet.
    if (!dice_.oneIn(10)) finger(TouchPhase::Ended, id, fingers_.at(id));
}

void Hands::swipe() {
    const Point from = anywhere();
    const Point to = anywhere();
    // Forward more often than not, to get into the book.
    const bool mirrored = to.x > from.x && dice_.oneIn(3);
    // In three cases of four the finger keeps the height at which it started. A mirrored swipe
    // from (100, 50) to (700, 90) then runs from (700, 90) to (100, 90).
    drag(mirrored ? to : from, dice_.oneIn(4) ? to : mirrored ? Point{from.x, to.y} : Point{to.x, from.y});
}

void Hands::dragAtFoot() {
    const double y = host_.screen().bottom() - dice_.within(0, kFootHeight);
    const Point from{anywhere().x, y};
    dice_.oneIn(2) ? tap(from) : drag(from, {anywhere().x, y});
}

void Hands::pinch() {
    // Makes room for both fingers at once. With three down, landing the second would lift the
    // first, and the moves below would be sent for a finger already gone.
    if (fingers_.size() > kMostFingers - 2) liftAll();
    const Point center = anywhere();
    const Point reach = (anywhere() - center) * 0.25;
    // Half the pinches spread up to fourfold, the others close to at most 0.3 of the reach.
    const double growth = dice_.oneIn(2) ? dice_.within(1, 4) : dice_.within(0, 0.3);
    const int first = land(center - reach);
    const int second = land(center + reach);
    const int steps = dice_.between(1, kMostSteps);
    for (int step = 1; step <= steps; ++step) {
        // With a growth of 3 in 4 steps the reach is multiplied by 1.5, 2, 2.5 and 3.
        const Point now = reach * std::lerp(1.0, growth, static_cast<double>(step) / steps);
        finger(TouchPhase::Moved, first, center - now);
        finger(TouchPhase::Moved, second, center + now);
    }
    if (!dice_.oneIn(10)) liftAll();
}

void Hands::fumble() {
    for (int moves = dice_.between(2, 14); moves > 0; --moves) {
        // Drawing the id from 1 to 4 keeps the number of fingers within the limit without a call
        // to land.
        const int id = dice_.between(1, kMostFingers);
        if (!fingers_.contains(id)) {
            // One landing in eight goes exactly where the finger with the lowest id is.
            const bool onAnother = !fingers_.empty() && dice_.oneIn(8);
            finger(TouchPhase::Began, id, onAnother ? fingers_.begin()->second : anywhere());
        } else if (dice_.oneIn(4)) {
            finger(TouchPhase::Ended, id, fingers_.at(id));
        } else {
            finger(TouchPhase::Moved, id, anywhere());
        }
    }
    if (!dice_.oneIn(4)) liftAll();
}

}  // namespace zel::soak
