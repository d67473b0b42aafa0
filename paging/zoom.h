// The zoom factor and everything that changes it: a pinch, a double tap's animation and the return to the fit size.
// A zoomed view always slides; the patron's effect comes back with the fit size.
#pragma once

#include <functional>

#include "paging/page_row.h"

namespace zel::paging {

class Zoom {
public:
    Zoom(Scope& scope, PageRow& row, ReadingState& reading, std::function<void(bool zoomed)> changed);

    bool animating() const { return pageZoom_.running() || easing_.running(); }

    /// The point of the pages under `center` stays there for the whole pinch.
    void beginPinch(Point center);
    /// Applies a pinch's factor, held within 1 and maxrate.
    void mutiZoom(double factor);

    /// Grows the view to maxrate while it moves to `goal`, a Spread::position.
    void zoomIn(Point goal);
    /// Shrinks it back to its fit size and place.
    void zoomOut();
    /// Moves a view that is hardly zoomed to its place, and only then gives it its fit size.
    void easeToFit();
    /// Gives it its fit size at once.
    void backToScaleFn();

    /// Brings a running animation to its end at once.
    void finish();

private:
    void enter();
    void stepZoom();
    void stepEase();

    PageRow& row_;
    ReadingState& reading_;
    std::function<void(bool zoomed)> changed_;
    Point pivot_;
    Point goal_;
    FrameListener pageZoom_;
    FrameListener easing_;
};

}  // namespace zel::paging
