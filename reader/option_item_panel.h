// The panel between the bars, with its tabs for the book's information, its contents and its bookmarks.
// It is built hidden, and always opens on its first tab.
#pragma once

#include <array>
#include <memory>

#include "reader/opening.h"
#include "reader/panel_views.h"

namespace zel::reader {

class OptionItemPanel {
public:
    OptionItemPanel(Shell& shell, Scope& scope, Group& parent, const paging::OptionBars& bars, const Lending& lending,
                    const Opening& opening, Bookmarks& bookmarks, std::function<void(int page)> jump);

    bool shown() const { return optionItemGroup_->visible; }
    void showOptionItem();
    void hide() { optionItemGroup_->visible = false; }

private:
    struct Tab {
        std::shared_ptr<Box> header;
        std::shared_ptr<ScrollView> view;
    };

    Tab addTab(int index, const std::string& label, double gapAboveView);
    void choose(int index);

    PanelContext context_;
    Rect area_;
    double tabHeight_;
    std::shared_ptr<Group> optionItemGroup_;
    std::array<Tab, 3> tabs_;
    ContentsList contents_;
    BookmarkGrid bookmarkGrid_;
    bool shownBefore_ = false;
};

}  // namespace zel::reader
