// The open book's bookmarks, saved at every change, and the top bar's icon that tells whether the view has one.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "paging/option_bars.h"
#include "paging/pager.h"

namespace zel::reader {

class Bookmarks {
public:
    /// Takes the next place from the bar's right.
    Bookmarks(const BookProfile& profile, std::string bookcode, paging::OptionBars& bars, const paging::Pager& pager);

    const std::set<int>& bookmarkList() const { return bookmarkList_; }
    /// For the reader to listen to.
    Node& bookmarkIcon() { return *bookmarkIcon_; }
    Signal<Bookmarks> changed;

    /// Of the view's first page.
    void toggleBookmarkFn();
    void remove(int page);
    void refreshIcon();

private:
    /// After a change to `page`.
    void save(int page);

    const BookProfile& profile_;
    std::string bookcode_;
    const paging::Pager& pager_;
    std::set<int> bookmarkList_;
    std::shared_ptr<Animation> bookmarkIcon_;
};

}  // namespace zel::reader
