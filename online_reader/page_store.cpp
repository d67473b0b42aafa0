/*
 * Turns page numbers into picture files in two folders of the temporary directory and downloads
 * into them. Both kinds of fetch share one function, which builds the address and reports the end
 * through `done`. An empty folder path marks a book code that was refused, and the paths derived
 * from it are empty as well.
 */
#include "online_reader/page_store.h"

#include "shell/text.h"

namespace zel::online {

PageStore::PageStore(Platform& platform, Scope& scope, const ContentService& service, const std::string& bookcode)
    : platform_(platform), scope_(scope), service_(service), bookcode_(bookcode) {
    // The code becomes a folder name, so it is checked before use. A book "b7" gets the folders
    // "b7" and "b7thumb".
    if (!isPlainName(bookcode)) return;
    pageFolder_ = platform.folders.temporary / bookcode;
    thumbFolder_ = platform.folders.temporary / (bookcode + "thumb");
    platform.files.makeFolder(pageFolder_);
    platform.files.makeFolder(thumbFolder_);
    if (!platform.files.exists(lastPageFile())) saveLastPage(1);
}

Path PageStore::picture(const Path& folder, int n) {
    return folder.empty() ? Path() : folder / (std::to_string(n) + ".png");
}

Path PageStore::lastPageFile() const {
    return pageFolder_.empty() ? Path() : pageFolder_ / "lastpage.txt";
}

std::shared_ptr<const Picture> PageStore::pagePicture(int n) const {
    return platform_.pictures.load(picture(pageFolder_, n), Decode::Ahead);
}

std::shared_ptr<const Picture> PageStore::thumbnailPicture(int n) const {
    return platform_.pictures.load(picture(thumbFolder_, n), Decode::WhenShown);
}

void PageStore::fetchPage(int n, Http::Downloaded done) const {
    fetch(n, "/150/content.png", picture(pageFolder_, n), std::move(done));
}

void PageStore::fetchThumbnail(int n, Http::Downloaded done) const {
    fetch(n, "/thumbnail.png", picture(thumbFolder_, n), std::move(done));
}

void PageStore::fetch(int n, const char* pathEnd, const Path& file, Http::Downloaded done) const {
    if (file.empty()) {
        // Reported later, not from within the call: loadpageList() starts the next page in `done`
        // and would otherwise nest one level deeper per page.
        scope_.after(0ms, [done = std::move(done)] { done(true); });
        return;
    }
    const std::string url = service_.getURL() + percentEncoded(bookcode_) + '/' + std::to_string(n) + pathEnd;
    platform_.http.download(scope_, url, file, std::move(done));
}

int PageStore::lastPage(int maxPage) const {
    // A missing file, text that is no number and a page out of range all give 1: a saved 40 in a
    // book of 30 opens at page 1, not 30.
    const int page = toWholeNumber(platform_.files.read(lastPageFile()).value_or("")).value_or(1);
    return page >= 1 && page <= maxPage ? page : 1;
}

void PageStore::saveLastPage(int page) const {
    platform_.files.write(lastPageFile(), std::to_string(page));
}

}  // namespace zel::online
