// What fills the page store: pages wanted now, behind a spinner, and two chains through the whole book.
// No failure is shown; a page that did not come stays a white sheet.
#pragma once

#include <functional>
#include <memory>

#include "online_reader/page_store.h"
#include "paging/missing_pages.h"
#include "shell/systeminfo.h"

namespace zel::online {

class Downloads {
public:
    using Action = std::function<void()>;
    using Stored = std::function<void(int n)>;

    Downloads(Platform& platform, Scope& scope, const SystemInfo& system, Group& sceneView, const PageStore& store,
              int maxPage);

    /// A page wanted now is on its way.
    bool pageLoading() const { return loading_ > 0; }

    /// Calls `ended` when the page or pair has come or failed.
    void loadpage(paging::PageFetch fetch, Action ended);
    /// Every missing page from `n` on, one after the other, passing over any that fails.
    void loadpageList(int n, Stored stored);
    /// Every missing thumbnail from `n` on, one after the other, insisting on each.
    void loadthumb(int n, Stored stored);

private:
    Platform& platform_;
    Scope& scope_;
    const PageStore& store_;
    int maxPage_;
    std::shared_ptr<Node> spinner_;
    int loading_ = 0;  ///< a jump from the contents can start a second load
};

}  // namespace zel::online
