/*
 * Builds the spread being read and its neighbours from the page source and places them in one of
 * three layouts. Each layout sets the flip type, replaces the spreads through load and only then
 * parks or hides the neighbours. bringIn swaps one neighbour for a jump's target under the same
 * flip type. The spreads are null until the first layOut, so shown() must wait for it.
 */
#include "paging/page_row.h"

#include "platform/shapes.h"

namespace zel::paging {

PageRow::PageRow(Group& parent, const Viewport& screen, ReadingState& reading, PageSource& source)
    : screen_(screen), reading_(reading), source_(source), pageGroup_(parent.add<Group>()) {}

void PageRow::layOut() {
    // Zoom outranks the effect. With Curl chosen in a ten-page portrait book, pages 2 to 9 curl
    // while 1 and 10 slide.
    if (reading_.scalef) {
        arrangBigPageFn();
    } else if (reading_.oldflipType == FlipType::Curl && pagination().curls(view())) {
        arrangFlipPageFn();
    } else {
        arrangPageFn();
    }
}

void PageRow::arrangPageFn() {
    reading_.flipType = FlipType::Slide;
    load();
    if (previous_) parkForSlide(*previous_, TurnDir::Backward);
    if (next_) parkForSlide(*next_, TurnDir::Forward);
}

void PageRow::arrangFlipPageFn() {
    reading_.flipType = FlipType::Curl;
    load();
    if (previous_) previous_->show(false);
    if (next_) next_->show(false);
}

void PageRow::arrangBigPageFn() {
    reading_.flipType = FlipType::Slide;
    load();
    // The zoom comes first, as it changes the bounds that the two moves after it measure.
    shown_->setZoom(reading_.nowrate);
    shown_->setTop(screen_.top());
    shown_->moveBy({wayToZoomedRest(*shown_), 0});
    parkZoomed();
    // The shown page may reach past the right edge. On a screen from 0 to 400, a next page 800
    // wide goes to 800, clear of a shown page as wide.
    if (next_ && !screen_.landscape()) next_->setLeft(std::max(screen_.right(), screen_.left() + next_->width()));
}

Spread& PageRow::bringIn(View target, TurnDir side) {
    auto& slot = side == TurnDir::Forward ? next_ : previous_;
    // This destroys the neighbour that was there, so a pointer to it from beside must not be used
    // afterwards.
    slot = build(target);
    if (reading_.scalef) {
        parkZoomed();
    } else if (reading_.flipType == FlipType::Curl) {
        slot->show(false);
    } else if (!screen_.landscape() || !target.lone()) {
        parkForSlide(*slot, side);
    } else if (side == TurnDir::Forward) {
        // Lone pages come from farther off than a neighbour would.
        slot->setRight(2 * screen_.width() + screen_.halfW);
    } else {
        slot->setLeft(screen_.left() - screen_.width());
    }
    return *slot;
}

void PageRow::parkForSlide(Spread& spread, TurnDir side) const {
    // Beside a spread, the cover and a lone last page keep a screen's distance.
    const bool apart = screen_.landscape() && spread.view().lone();
    if (side == TurnDir::Forward) {
        apart ? spread.setRight(2 * screen_.width()) : spread.setLeft(screen_.right());
    } else {
        // Puts the left edge one screen width left of the shown spread's. With that edge at 100, a
        // screen 800 wide and a cover 300 wide, the cover spans -700 to -400.
        const double apartRight = shown_->bounds().xMin - screen_.width() + spread.width();
        spread.setRight(apart ? std::min(apartRight, screen_.left()) : screen_.left());
    }
}

void PageRow::parkZoomed() {
    for (Spread* spread : {previous_.get(), next_.get()}) {
        if (!spread) continue;
        spread->setZoom(reading_.nowrate);
        spread->setTop(screen_.top());
        spread == next_.get() ? spread->setLeft(screen_.right()) : spread->setRight(screen_.left());
    }
}

double PageRow::wayToZoomedRest(const Spread& spread) const {
    const bool cover = screen_.landscape() && spread.view().first == 1;
    // Positive is to the right: a cover ending at 1000 on a screen ending at 800 gets -200.
    return cover ? screen_.right() - spread.bounds().xMax : screen_.left() - spread.bounds().xMin;
}

void PageRow::shift(double way) {
    for (Spread* spread : {previous_.get(), shown_.get(), next_.get()}) {
        if (spread) spread->moveBy({way, 0});
    }
}

void PageRow::load() {
    const auto neighbour = [this](TurnDir side) {
        const auto beside = pagination().beside(view(), side);
        return beside ? build(*beside) : nullptr;
    };
    // Cleared before the builds, because buildPage fills it again.
    blanks_.clear();
    // In the order they are needed, and all before the old pages go, so that the loader still has their pixels.
    auto shown = build(view());
    auto next = neighbour(TurnDir::Forward);
    auto previous = neighbour(TurnDir::Backward);
    shown_ = std::move(shown);
    next_ = std::move(next);
    previous_ = std::move(previous);
}

std::unique_ptr<Spread> PageRow::build(View view) {
    const auto first = buildPage(view.first);
    return std::make_unique<Spread>(screen_, view, first, view.lone() ? first : buildPage(view.last));
}

std::shared_ptr<Node> PageRow::buildPage(int n) {
    auto picture = source_.pagePicture(n);
    // Named while picture still tells the two cases apart, as the move below empties it. Page 12
    // gives book12 or blank12.
    const std::string name = (picture ? "book" : "blank") + std::to_string(n);
    std::shared_ptr<Node> page;
    if (picture) {
        page = pageGroup_->add<Image>(std::move(picture));
    } else {
        page = pageGroup_->add<Box>(placeholderSize());
        blanks_.insert(n);
    }
    page->name = name;
    return page;
}

Size PageRow::placeholderSize() const {
    const auto model = source_.placeholderModel(view(), reading_.scalef);
    if (const auto picture = model ? source_.pagePicture(*model) : nullptr) return picture->size();
    return screen_.landscape() ? Size{screen_.halfW, 2 * screen_.halfH} : screen_.content();
}

}  // namespace zel::paging
