/*
 * Lays out three tab headers with a scroll view beneath each, all in one group that is shown and
 * hidden as a whole. The views are filled during construction, and opening the panel or tapping a
 * header then goes through choose(), which leaves one view visible and recolours the headers. The
 * jump callback is handed on to the contents and the bookmarks through the shared context.
 */
#include "reader/option_item_panel.h"

namespace zel::reader {
namespace {

enum TabIndex { kBookInfoTab, kTocTab, kBookmarkTab, kTabCount };

constexpr Color kBackground = Color::bytes(221, 221, 221, 0.9);
constexpr Color kFirstTab = Color::bytes(211, 211, 211);
constexpr Color kChosenTab = Color::bytes(221, 221, 221);
constexpr Color kOtherTab = Color::bytes(239, 239, 239);
constexpr Color kTabInk = Color::bytes(89, 85, 86);
constexpr double kGapAboveText = 20;

double fontSizeFor(int sizeClass) {
    return sizeClass > 8 ? 23 : 28;
}

}  // namespace

// addTab() reads context_, area_, tabHeight_ and optionItemGroup_, so these must stay declared
// before tabs_, and tabs_ before the two lists that fill its views.
OptionItemPanel::OptionItemPanel(Shell& shell, Scope& scope, Group& parent, const paging::OptionBars& bars,
                                 const Lending& lending, const Opening& opening, Bookmarks& bookmarks,
                                 std::function<void(int page)> jump)
    : context_{shell.platform, scope, fontSizeFor(shell.gSystem.calculateSize()), std::move(jump)},
      area_(bars.between()),
      tabHeight_(bars.topBar().height()),
      optionItemGroup_(parent.add<Group>()),
      tabs_{addTab(kBookInfoTab, "Book Info", kGapAboveText), addTab(kTocTab, "Table of Content", kGapAboveText),
            addTab(kBookmarkTab, "Bookmark", 0)},
      contents_(context_, *tabs_[kTocTab].view, shell.gProfile.readchapter(opening.bookcode)),
      bookmarkGrid_(context_, *tabs_[kBookmarkTab].view, opening.folder, bookmarks) {
    tabs_[kBookInfoTab].view->name = "bookinfogroup";
    tabs_[kTocTab].view->name = "contscroll";
    tabs_[kBookmarkTab].view->name = "bookmarkscroll";
    const auto contbg = optionItemGroup_->add<Box>(area_, kBackground);
    contbg->toBack();
    contbg->blockTouches();
    fillBookInfo(context_, *tabs_[kBookInfoTab].view, shell.store.loan.gBookInfo,
                 [&lending, &opening] { lending.openBookPage(opening.access.family, opening.bookcode); });
    hide();
}

OptionItemPanel::Tab OptionItemPanel::addTab(int index, const std::string& label, double gapAboveView) {
    // The headers share the width equally: in an area 768 wide each takes 256, and the one with
    // index 2 starts 512 from the left edge.
    const Size size{area_.width() / static_cast<int>(kTabCount), tabHeight_};
    const auto header = optionItemGroup_->add<Box>(Rect::at({area_.xMin + index * size.width, area_.yMin}, size));
    header->onRelease(context_.scope, [this, index] { choose(index); });
    optionItemGroup_->add<Text>(context_.platform.fonts, label, TextStyle{.size = context_.fontSize + 12}, kTabInk)
        ->moveTo(header->position());

    Rect frame = area_;
    frame.yMin += tabHeight_ + gapAboveView;
    return {header, optionItemGroup_->add<ScrollView>(context_.platform.loop, frame, ScrollView::Axes::Vertical)};
}

void OptionItemPanel::showOptionItem() {
    optionItemGroup_->visible = true;
    choose(kBookInfoTab);
    // Has to follow choose(), which would paint over it. The first opening gives the header
    // kFirstTab; from then on std::exchange returns true and kChosenTab stays.
    if (!std::exchange(shownBefore_, true)) tabs_[kBookInfoTab].header->fill = kFirstTab;
}

void OptionItemPanel::choose(int index) {
    for (const Tab& tab : tabs_) {
        tab.view->visible = &tab == &tabs_[index];
        tab.header->fill = tab.view->visible ? kChosenTab : kOtherTab;
    }
}

}  // namespace zel::reader
