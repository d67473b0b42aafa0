// What the three tabs of the option item panel show. Each fills a scroll view that the panel owns.
#pragma once

#include <functional>
#include <vector>

#include "library/book_folder.h"
#include "paging/list_picker.h"
#include "reader/bookmarks.h"

namespace zel::reader {

struct PanelContext {
    Platform& platform;
    Scope& scope;
    double fontSize;
    /// Closes the panel and turns to the page.
    std::function<void(int page)> jump;
};

void fillBookInfo(const PanelContext& context, ScrollView& view, const BookSummary& book,
                  std::function<void()> moreInfoFn);

class ContentsList {
public:
    ContentsList(const PanelContext& context, ScrollView& view, const std::vector<Chapter>& chapters);

private:
    paging::ListPicker picker_;
};

/// Follows the bookmarks as they change.
class BookmarkGrid {
public:
    BookmarkGrid(PanelContext context, ScrollView& view, const BookFolder& folder, Bookmarks& bookmarks);

private:
    void rebuild();
    /// Gives the y of the entry's lower edge.
    double addEntry(int index, int page);
    std::shared_ptr<Node> makeTile(int page) const;

    PanelContext context_;
    ScrollView& view_;
    const BookFolder& folder_;
    Bookmarks& bookmarks_;
    paging::ListPicker picker_;
};

}  // namespace zel::reader
