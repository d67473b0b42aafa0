// Fetches pages that are wanted now, whatever the background download is at, and then has the view laid out again.
#pragma once

#include "paging/missing_pages.h"
#include "paging/pager.h"
#include "reader/download_indicator.h"
#include "reader/opening.h"

namespace zel::reader {

class PageLoader {
public:
    PageLoader(Shell& shell, Scope& scope, const Lending& lending, const Opening& opening, paging::Pager& pager,
               DownloadIndicator& indicator);

    /// What a turn has arrived at without. False if nothing is missing.
    bool loadAfterTurn();
    void loadMissingInView();
    /// Also if they are stored.
    void reloadInView();

private:
    void load(paging::PageFetch fetch);
    void loadpage(int n);
    void loadpage2(int k, bool lastStep = false);
    void fetch(int n, Http::Downloaded done);
    void succeeded();

    Device& device_;
    Store& store_;
    Scope& scope_;
    const Lending& lending_;
    const Opening& opening_;
    paging::Pager& pager_;
    DownloadIndicator& indicator_;
    bool landscape_;
    paging::Stored stored_ = [this](int n) { return opening_.folder.hasPage(n); };
};

}  // namespace zel::reader
