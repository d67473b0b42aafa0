/*
 * Keeps the bookmarks as an ordered set and writes the whole set to the profile at every change,
 * as text such as ",3,17". Toggling and removing both end in save(), which merges in the stored
 * pages, refreshes the icon and tells the listeners.
 */
#include "reader/bookmarks.h"

namespace zel::reader {

Bookmarks::Bookmarks(const BookProfile& profile, std::string bookcode, paging::OptionBars& bars,
                     const paging::Pager& pager)
    : profile_(profile),
      bookcode_(std::move(bookcode)),
      pager_(pager),
      bookmarkIcon_(bars.addFromRight({"image/i_bookmark01.png", "image/i_bookmark03.png"})) {
    const std::vector<int> pages = profile.readbookmark(bookcode_);
    bookmarkList_.insert(pages.begin(), pages.end());
    refreshIcon();
}

void Bookmarks::toggleBookmarkFn() {
    const int page = pager_.view().first;
    // A failed insert means the page was marked already, so the toggle takes it out.
    if (!bookmarkList_.insert(page).second) bookmarkList_.erase(page);
    save(page);
}

void Bookmarks::remove(int page) {
    bookmarkList_.erase(page);
    save(page);
}

void Bookmarks::save(int page) {
    // The list lacks the stored ones if the profile could not be read when the book was opened.
    for (const int stored : profile_.readbookmark(bookcode_)) {
        // The changed page is left out, or a bookmark just removed would come back from the
        // profile.
        if (stored != page) bookmarkList_.insert(stored);
    }
    std::string text;
    for (const int page : bookmarkList_) text += "," + std::to_string(page);
    profile_.updatebookmark(bookcode_, text);
    refreshIcon();
    changed.send(*this);
}

void Bookmarks::refreshIcon() {
    const paging::View view = pager_.view();
    bookmarkIcon_->stopAtFrame(bookmarkList_.contains(view.first) || bookmarkList_.contains(view.last) ? 2 : 1);
}

}  // namespace zel::reader
