// All that is kept about one book apart from its loan record: a folder of pages and small state files, and a
// folder of thumbnails beside it.
//
// With a book code that is no plain name, every path is empty, so nothing is found and nothing can be written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/store.h"

namespace zel {

/// Where the licence server keeps a book's images.
struct BookIds {
    std::string docid;
    std::string pubid;
};

/// The download percentage of a book that has come as far as `page`: rounded down, and at most 100.
int percentOf(int page, int pages);

class BookFolder {
public:
    /// The files that hold one whole number.
    enum class Counter {
        NextPage,       ///< check.txt: where the background download goes on; the page count means complete
        NextThumbnail,  ///< checkThumb.txt: the same for thumbnails
        Percent,        ///< precent.txt
        LastPage,       ///< lastpage.txt
    };

    /// The pair of folders of `bookcode` under `root`. Nothing is created.
    BookFolder(const Files& files, const Path& root, const std::string& bookcode);

    Path page(int n) const;
    Path thumbnail(int n) const;
    bool hasPage(int n) const { return files_.exists(page(n)); }
    bool hasThumbnail(int n) const { return files_.exists(thumbnail(n)); }

    bool has(Counter counter) const;
    /// Nothing if the file is missing or holds no whole number.
    std::optional<int> read(Counter counter) const;
    void write(Counter counter, int value) const;
    void writeIfMissing(Counter counter, int value) const;
    /// Leaves a marker file for page n and one for its thumbnail. Nothing reads them.
    void markUnfetched(int n) const;

    /// The access code that the book was borrowed with, or `fallback`.
    std::string readDownloadCode(const std::string& fallback) const;
    /// The same, but nothing while a code that is there fails to be read.
    std::optional<std::string> tryDownloadCode(const std::string& fallback) const;
    void writeDownloadCode(const std::string& code) const;

    bool hasIds() const;
    BookIds readIds() const;
    void writeIds(const BookIds& ids) const;

    std::optional<Family> readFamily() const;
    void writeFamily(Family family) const;

    /// Removes both folders with all in them, and follows no link. A book code is the server's word, so it may name
    /// a file of the app or a folder that one of `otherBooks` uses too; those stay.
    void remove(const std::vector<std::string>& otherBooks = {}) const;

private:
    Path file(const std::string& name) const;

    const Files& files_;
    Path bookFolder_;
    Path thumbFolder_;
};

}  // namespace zel
