// One opening of a book, from the first entry into the reader until the book is closed. It outlives the rebuilds
// on rotation and resume, and so owns the background download.
#pragma once

#include <string>

#include "library/lending.h"
#include "reader/download_chain.h"
#include "shell/shell.h"

namespace zel::reader {

class Opening {
public:
    /// Of the book in choice_bookcode. Requests are sent in `requests`, so one in flight at the closing still ends.
    Opening(Shell& shell, const Lending& lending, Scope& requests);

    const std::string bookcode;
    const BookFolder folder;
    const ImageAccess access;

    /// The background download has stored this page.
    Signal<int> pageStored;
    /// It has ended, with all pages there or after a failure.
    Signal<bool> pagesEnded;

    /// The start-of-reading decision was taken; no rebuild takes it again.
    bool decided = false;

    void saveLastPage(int page) const { folder.write(BookFolder::Counter::LastPage, page); }

    /// Starts whichever of the two chains is neither running nor complete.
    void startDownload();
    /// Stops them and clears what the store holds about this opening.
    void close();

private:
    using Fetch = void (Lending::*)(Scope&, const ImageAccess&, int, const Path&, Http::Downloaded) const;

    ImageAccess readAccess(Shell& shell) const;
    DownloadChain::Job pageJob();
    DownloadChain::Job thumbnailJob();
    void fetch(Fetch how, int n, const Path& file, Http::Downloaded done);
    void recordPercent(int nextPage);

    Platform& platform_;
    const Lending& lending_;
    Scope& requests_;
    DownloadState& download_;
    int maxPage_;
    Scope scope_;
    DownloadChain pages_;
    DownloadChain thumbnails_;
};

}  // namespace zel::reader
