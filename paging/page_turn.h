// A turn of the unzoomed view, by slide or curl, from the first movement of a drag, or a tap or jump, to its end.
//
// A turn always ends by calling `ended`, whose job it is to lay the row out afresh; nothing else puts the pages right.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "paging/curl.h"
#include "paging/page_row.h"

namespace zel::paging {

/// Curl speeds are progress per frame (see Curl).
struct TurnStyle {
    double slideShare;  ///< of the remaining way in a frame
    double slideSnap;   ///< units; a shorter step ends the slide
    double jumpSpeed;
    double spreadReleaseSpeed;
    double forwardReleaseSpeed;  ///< portrait
    double backwardReleaseSpeed;
    double releaseDeadZone;     ///< units; a drag released no farther than this from its start turns nothing
    bool stretchShadow;         ///< to the page's proportions, rather than keeping its own
    ShadowStyle draggedShadow;  ///< portrait, under the finger
    ShadowStyle forwardShadow;  ///< portrait, folding away by itself
};

class PageTurn {
public:
    /// Gets the view arrived at, or nothing if the turn fell back.
    using Ended = std::function<void(std::optional<View> view, Arrival arrival)>;

    PageTurn(Scope& scope, PageRow& row, const ReadingState& reading, const TurnStyle& style,
             std::shared_ptr<const Picture> shadow, Ended ended);

    /// The pages are out of their layout, under a finger or moving by themselves.
    bool inHand() const { return turnDir_.has_value(); }
    bool turningf() const { return autoturnfn_.running(); }

    /// The finger moved by `step` to `x`. False once the turn has ended under it.
    bool drag(double x, double step);
    /// The finger lifted `way` from its start. The turn goes the way of the drag's last movement.
    void release(double way);
    /// Lets a dragged turn run back to the view it started from.
    void fallBack();

    /// Turns by one view, if there is one on that side.
    void turn(TurnDir turnDir, double curlSpeed);
    /// Turns to `target` in one go, however far it is.
    void jump(View target, TurnDir turnDir);

    /// Forgets the turn without ending it; the caller lays the row out.
    void abandon();

private:
    void begin(TurnDir turnDir, std::optional<View> jumpTarget = std::nullopt);
    bool dragCurl(double x, double step);
    void animate(std::optional<TurnDir> goal, double curlSpeed);
    double releaseSpeed(TurnDir turnDir) const;
    void stepSlide();
    void stepCurl();
    void end(std::optional<TurnDir> side, Arrival arrival);

    PageRow& row_;
    const ReadingState& reading_;
    TurnStyle style_;
    std::shared_ptr<const Picture> shadow_;
    Ended ended_;

    std::optional<TurnDir> turnDir_;       ///< as the turn was begun
    TurnDir lastMove_ = TurnDir::Forward;  ///< of the finger
    std::optional<TurnDir> goal_;          ///< the side that the animation makes for; none for the view it came from
    double turnSpeed_ = 0;
    std::optional<Curl> curl_;  ///< none for a slide
    FrameListener autoturnfn_;
};

}  // namespace zel::paging
