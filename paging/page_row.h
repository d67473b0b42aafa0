// The pages that are laid out: the view being read and the view on either side of it, whatever the book's length.
//
// Every layout is built from nothing for the reading position, so it undoes whatever a motion did to the pages and
// ends every reference to a Spread. It keeps no pixels; asking the loader again is cheap.
#pragma once

#include <memory>
#include <set>

#include "paging/pager_client.h"
#include "paging/spread.h"
#include "shell/store.h"

namespace zel::paging {

class PageRow {
public:
    PageRow(Group& parent, const Viewport& screen, ReadingState& reading, PageSource& source);

    const Viewport& screen() const { return screen_; }
    Pagination pagination() const { return {reading_.maxPage, screen_.landscape()}; }
    Group& pageGroup() { return *pageGroup_; }

    /// The view that the reading position names. During a jump that is already the target.
    View view() const { return pagination().viewOf(reading_.p1); }
    void moveTo(View view) { reading_.moveTo(view.first, screen_.landscape()); }

    Spread& shown() { return *shown_; }
    const Spread& shown() const { return *shown_; }
    /// Nothing at that end of the book.
    Spread* beside(TurnDir side) { return (side == TurnDir::Forward ? next_ : previous_).get(); }

    /// Whether page `n` is laid out as a white sheet.
    bool standsInFor(int n) const { return blanks_.contains(n); }

    /// The layout that the zoom, the patron's effect and the position call for.
    void layOut();
    /// The neighbours wait beyond the screen's edges.
    void arrangPageFn();
    /// The neighbours wait hidden under the view.
    void arrangFlipPageFn();
    /// At the zoom factor, from the screen's top left corner; the cover from its top right corner.
    void arrangBigPageFn();

    /// Puts a jump's target in the place of the neighbour on `side`, as the layout in force would.
    Spread& bringIn(View target, TurnDir side);
    /// Gives the neighbours the zoom factor and parks them beyond the edges, their tops on the screen's.
    void parkZoomed();
    /// How far the row must move sideways to bring `spread` to where the zoomed layout has it.
    double wayToZoomedRest(const Spread& spread) const;
    void shift(double way);

private:
    void load();
    std::unique_ptr<Spread> build(View view);
    std::shared_ptr<Node> buildPage(int n);
    Size placeholderSize() const;
    void parkForSlide(Spread& spread, TurnDir side) const;

    Viewport screen_;
    ReadingState& reading_;
    PageSource& source_;
    std::shared_ptr<Group> pageGroup_;
    std::unique_ptr<Spread> previous_;
    std::unique_ptr<Spread> shown_;
    std::unique_ptr<Spread> next_;
    std::set<int> blanks_;
};

}  // namespace zel::paging
