// How the row of thumbnails moves: it follows the reading position, is dragged and flung, and springs back at its
// ends. One motion runs at a time.
#pragma once

#include <functional>
#include <optional>

#include "online_reader/thumbnail_row.h"

namespace zel::online {

class ThumbnailStrip {
public:
    struct Owner {
        std::function<bool()> takesTouches;
        std::function<void()> touched;
        std::function<void(int page)> tapped;
    };

    /// It listens to the touches on `boxDown`.
    ThumbnailStrip(Platform& platform, Scope& scope, ThumbnailRow& row, Node& boxDown, int maxPage, Owner owner);

    /// Scrolls the view's thumbnails onto the screen if they are off it or close to its edge.
    void follow(paging::View view);

private:
    struct Drag {
        int finger;
        double lastX;
        Millis startTime;
        bool moved = false;
    };
    /// The signed way that is left to a goal, which moves as thumbnails arrive.
    using Way = std::function<double()>;

    bool boxDownFn(const Touch& event);
    void release(const Touch& event);
    void run(std::function<void()> step);
    void smallPageAutoMoveFn(const Way& way);
    void smallPageFloatFn();
    void smallPageBackFn(const Way& way);
    double rightLimit() const { return screen_.right() - ThumbnailRow::kMargin; }

    Scope& scope_;
    ThumbnailRow& row_;
    Viewport screen_;
    int maxPage_;
    Owner owner_;
    std::optional<Drag> drag_;
    double stripVelocity_ = 0;
    Task motion_;
};

}  // namespace zel::online
