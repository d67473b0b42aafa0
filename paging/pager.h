// The pages of a reader and all that moves them. A reader gives it a client and a style and asks it to jump, turn
// and zoom; the pager listens to the fingers itself.
//
// It keeps one promise: once no finger is down and nothing moves, the screen shows a whole layout of the page that
// the reading position names. It is laid out for one screen; a rotation needs a new pager.
#pragma once

#include "paging/gestures.h"
#include "platform/platform.h"

namespace zel::paging {

struct PagerStyle {
    TurnStyle turns;
    PinchReturn pinchReturn;
    ZoomedPan::GapTest releaseGaps;
};

class Pager {
public:
    /// Puts the pages into `parent` and lays them out, so the client must be ready to give them.
    Pager(Platform& platform, Scope& scope, Group& parent, ReadingState& reading, PagerClient& client,
          const PagerStyle& style);

    View view() const { return row_.view(); }
    const Spread& shown() const { return row_.shown(); }
    bool pinchf() const { return gestures_.pinchf(); }
    bool turningf() const { return turn_.turningf(); }

    /// Lays the view out again, as a page has come or the effect has changed. It waits until the pages are at rest.
    void rearrangPageFn();

    /// Page `n` was stored in the background. If a white sheet stands in for it, it takes that one's place.
    void pageStored(int n);

    /// Turns to page `n`, held within the book. The reading position moves at once; any other motion gives way.
    void jumpchapter(int n);

    // These do nothing while the pages are turning or zooming, or if the zoom is not as they need it.
    void turn(TurnDir turnDir, double curlSpeed);
    void zoomIn(Point goal);
    void zoomOut();

private:
    bool busy() const;
    bool canStartMotion() const { return !busy() && !turn_.inHand(); }
    void layOutIfAtRest();
    void stopMotions();
    void turnEnded(std::optional<View> view, Arrival arrival);

    ReadingState& reading_;
    PagerClient& client_;
    PageRow row_;
    PageTurn turn_;
    Zoom zoom_;
    ZoomedPan pan_;
    Gestures gestures_;
    FrameListener pendingLayout_;
    bool awaitingPage_ = false;  ///< an animated turn counts as running until its missing page has come
};

}  // namespace zel::paging
