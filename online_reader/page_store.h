// A book's pages and thumbnails in the temporary directory, and their download from the content service.
// A file counts as stored when it exists; nothing here removes one.
//
// A book code that is no plain name has no files and no addresses: every download of such a book fails unsent.
#pragma once

#include <string>

#include "online_reader/outside_app.h"
#include "platform/platform.h"

namespace zel::online {

class PageStore {
public:
    /// Downloads end with `scope`.
    PageStore(Platform& platform, Scope& scope, const ContentService& service, const std::string& bookcode);

    std::shared_ptr<const Picture> pagePicture(int n) const;
    std::shared_ptr<const Picture> thumbnailPicture(int n) const;
    bool hasPage(int n) const { return platform_.files.exists(picture(pageFolder_, n)); }
    bool hasThumbnail(int n) const { return platform_.files.exists(picture(thumbFolder_, n)); }

    void fetchPage(int n, Http::Downloaded done) const;
    void fetchThumbnail(int n, Http::Downloaded done) const;

    /// 1 unless a page of the book was saved.
    int lastPage(int maxPage) const;
    void saveLastPage(int page) const;

private:
    static Path picture(const Path& folder, int n);
    Path lastPageFile() const;
    void fetch(int n, const char* pathEnd, const Path& file, Http::Downloaded done) const;

    Platform& platform_;
    Scope& scope_;
    const ContentService& service_;
    std::string bookcode_;
    Path pageFolder_;
    Path thumbFolder_;
};

}  // namespace zel::online
