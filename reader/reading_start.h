// What happens when reading starts, and when the reload button asks for it again: the background download goes on,
// after a question on mobile data, and the patron is offered the page last viewed.
#pragma once

#include "reader/page_loader.h"
#include "reader/questions.h"

namespace zel::reader {

class ReadingStart {
public:
    ReadingStart(Shell& shell, Opening& opening, paging::Pager& pager, PageLoader& loader, DownloadIndicator& indicator,
                 Questions& questions);

    void startLoadFn();
    /// The reload button's action.
    void reloadFn();

private:
    void downProcess(void (PageLoader::*loadInView)());
    void offerLastPage();

    Device& device_;
    DownloadState& download_;
    const NetworkState& network_;
    Opening& opening_;
    paging::Pager& pager_;
    PageLoader& loader_;
    DownloadIndicator& indicator_;
    Questions& questions_;
    bool reloadf_ = false;  ///< the next start of the download also fetches the pages in view
};

}  // namespace zel::reader
