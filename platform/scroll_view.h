// A window onto content that a finger drags and flings, and that springs back from beyond its limits.
//
// Nodes in the content see a touch begin; unless one keeps it, the view then holds on to the finger. So a tap on a
// row is a Began at the row followed by an Ended, without a Moved, at the view's listener.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/node.h"

namespace zel {

/// The way the finger moves.
enum class Direction { Left, Right, Up, Down };

struct ScrollEvent {
    TouchPhase phase = TouchPhase::Began;
    /// Set on one Moved of a drag that pulls the content beyond its limit, also if the content fits.
    std::optional<Direction> limit;
};

class ScrollView : public Group {
public:
    enum class Axes { Vertical, Both };

    /// Covers `frame` of its parent; the content's origin is the frame's top left corner.
    ScrollView(Loop& loop, const Rect& frame, Axes axes);

    Group& content() { return *content_; }
    void setScrollHeight(double height);
    void onScroll(Scope& scope, std::function<void(const ScrollEvent&)> listener);

    /// A finger is on it, and any other is ignored.
    bool held() const { return drag_.has_value(); }

    /// Moves the content by `distance` at once, within its limits.
    void wheel(double distance);

    Size size() const override { return size_; }
    bool clips() const override { return true; }
    bool takesTouches() const override { return true; }
    bool holdsFinger() const override { return true; }
    bool touch(const Touch& event) override;

private:
    struct Drag {
        int finger = 0;
        Point grabbed;  ///< the content's position when the finger landed
        Point last;
        Millis lastTime{0};
        std::optional<bool> sideways;  ///< a drag keeps to the axis of its first movement
        bool limitReported = false;
    };

    std::optional<Direction> follow(const Touch& event);
    void coast();
    Point withinLimits(Point offset) const;

    Size size_;
    Axes axes_;
    double scrollHeight_ = 0;
    std::shared_ptr<Group> content_ = add<Group>();
    Signal<ScrollEvent> events_;
    std::optional<Drag> drag_;
    double velocity_ = 0;  ///< vertical, units per frame
    Scope scope_;
    FrameListener coasting_{scope_, [this] { coast(); }};
};

}  // namespace zel
