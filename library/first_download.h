// Fetches a book's first pages and their thumbnails: two chains side by side, each one image at a time.
// A failed image is noted and skipped, so the page chain always comes to its end.
#pragma once

#include <functional>
#include <vector>

#include "library/book_folder.h"
#include "library/lending.h"

namespace zel {

inline constexpr int kFirstPages = 10;

class FirstDownload {
public:
    struct Chain {
        int next = 1;
        std::vector<int> errorList;  ///< ascending
    };

    struct Plan {
        ImageAccess access;
        BookFolder folder;
        int count = 0;
        /// Otherwise no further thumbnail is asked for once the pages are through.
        bool finishThumbnails = false;
        std::function<void(int page, int thumbnail)> beforePage;
        /// A thumbnail may still be on its way.
        std::function<void(const Chain& pages, const Chain& thumbnails)> pagesEnded;
    };

    /// Starts at once, and stops when it is destroyed.
    FirstDownload(Platform& platform, const Lending& lending, Plan plan);

private:
    void netThumbnail();
    void netContent();
    void advance(Chain& chain, const std::string& kind, bool failed);

    const Lending& lending_;
    Log log_;
    Plan plan_;
    Chain pages_;
    Chain thumbnails_;
    Scope scope_;
};

}  // namespace zel
