// Tells from outside how far a reader in another process has got, by the page files that it reads.
#pragma once

#include <map>
#include <string>

#include "platform/files.h"

namespace zel::bench {

class PageWatch {
public:
    explicit PageWatch(const Path& bookFolder);
    ~PageWatch();
    PageWatch(const PageWatch&) = delete;
    PageWatch& operator=(const PageWatch&) = delete;

    // A page's file is read once for its size and once more for its pixels.
    bool laidOut(int page) { return reads(page) >= 1; }
    bool decoded(int page) { return reads(page) >= 2; }

private:
    int reads(int page);

    int events_;
    std::map<std::string, int> reads_;
};

}  // namespace zel::bench
