// The motions of a zoomed view at a fixed zoom: following a finger, drifting on after it, springing back to the
// screen's edges, and sliding to a neighbour.
#pragma once

#include <functional>
#include <optional>

#include "paging/page_row.h"
#include "paging/zoom_geometry.h"

namespace zel::paging {

class ZoomedPan {
public:
    using GapTest = Gaps (*)(const ZoomedView&);

    /// `releaseGaps` judges the view as a finger lets go. `arrived` ends a slide and must lay the row out.
    ZoomedPan(Scope& scope, PageRow& row, GapTest releaseGaps, std::function<void(View)> arrived);

    bool bigTurnf() const { return bigAutoFlipFn_.running(); }
    bool moving() const { return bigTurnf() || bigPageFloatFn_.running() || bigPageBackFn_.running(); }

    /// A finger lands: any drift stops where it is.
    void grab(const Touch& event);
    void follow(const Touch& event);
    /// Turns, springs back or drifts on, if the finger dragged the view.
    void release(const Touch& event);

    /// The finger was cut off: the view only springs back.
    void letGo();

    /// Slides the neighbour on `side` in.
    void slide(TurnDir side);
    /// Ends every motion where it stands.
    void stop();

private:
    ZoomedView zoomedView() const;
    void stepFloat();
    void stepSpring();
    void stepSlide();

    PageRow& row_;
    GapTest releaseGaps_;
    std::function<void(View)> arrived_;

    Point dragOffset_;
    Millis touchTime_{0};
    bool zoomDragf_ = false;
    Point fling_;  ///< units per frame
    Gaps gaps_;
    TurnDir turnDir_ = TurnDir::Forward;
    FrameListener bigPageFloatFn_;
    FrameListener bigPageBackFn_;
    FrameListener bigAutoFlipFn_;
};

}  // namespace zel::paging
