/*
 * Maps a book code to its two folders and keeps the book's state there as small text files. The
 * constructor decides once whether the code is usable; each path is then built by a helper that
 * passes an empty folder on as an empty path. Nothing is cached, so each read asks the files anew,
 * and two objects for the same book see each other's writes. The Files object is held by reference
 * and must outlive this one.
 */
#include "library/book_folder.h"

#include <algorithm>
#include <cmath>

#include "shell/text.h"

namespace zel {
namespace {

constexpr const char* kCodeFile = "six.txt";
constexpr const char* kIdFile = "id.txt";
constexpr const char* kFamilyFile = "newold.txt";

// These names, with their spelling, are what existing folders contain; a changed name would lose
// the state kept under the old one.
const char* fileName(BookFolder::Counter counter) {
    switch (counter) {
        case BookFolder::Counter::NextPage: return "check.txt";
        case BookFolder::Counter::NextThumbnail: return "checkThumb.txt";
        case BookFolder::Counter::Percent: return "precent.txt";
        case BookFolder::Counter::LastPage: return "lastpage.txt";
    }
    return "";
}

Path within(const Path& folder, const std::string& name) {
    // Joining a name to an empty folder would give a relative path, which leads into the working
    // directory.
    return folder.empty() ? Path() : folder / name;
}

bool isFolderOrLink(const Path& path) {
    std::error_code error;
    // Looks at the link itself and not at its target. A missing path or an error gives false.
    const auto status = std::filesystem::symlink_status(path, error);
    return is_directory(status) || is_symlink(status);
}

}  // namespace

int percentOf(int page, int pages) {
    // Divides as floating point, so no product can overflow: 1 of 3 gives 33, 299 of 300 gives 99,
    // and 350 of 300 is held at 100. The page count must be above 0.
    return static_cast<int>(std::min(std::floor(static_cast<double>(page) / pages * 100), 100.0));
}

BookFolder::BookFolder(const Files& files, const Path& root, const std::string& bookcode) : files_(files) {
    if (!isPlainName(bookcode)) return;
    bookFolder_ = root / bookcode;
    thumbFolder_ = root / (bookcode + "thumb");
}

Path BookFolder::file(const std::string& name) const {
    return within(bookFolder_, name);
}

Path BookFolder::page(int n) const {
    return file(std::to_string(n) + ".png");
}

Path BookFolder::thumbnail(int n) const {
    return within(thumbFolder_, std::to_string(n) + ".png");
}

bool BookFolder::has(Counter counter) const {
    return files_.exists(file(fileName(counter)));
}

std::optional<int> BookFolder::read(Counter counter) const {
    return toWholeNumber(files_.read(file(fileName(counter))).value_or(""));
}

void BookFolder::write(Counter counter, int value) const {
    files_.write(file(fileName(counter)), std::to_string(value));
}

void BookFolder::writeIfMissing(Counter counter, int value) const {
    if (!has(counter)) write(counter, value);
}

void BookFolder::markUnfetched(int n) const {
    for (const char* prefix : {"", "thumb"}) {
        // For n = 3 these are 3.txt and thumb3.txt, both in the book's own folder. A marker
        // already there is left as it is.
        const Path marker = file(prefix + std::to_string(n) + ".txt");
        if (!files_.exists(marker)) files_.write(marker, "0");
    }
}

std::string BookFolder::readDownloadCode(const std::string& fallback) const {
    return tryDownloadCode(fallback).value_or(fallback);
}

std::optional<std::string> BookFolder::tryDownloadCode(const std::string& fallback) const {
    // A missing file is an ordinary case and gives the fallback; only a file that exists but
    // cannot be read gives nothing. readDownloadCode treats both alike.
    if (!files_.exists(file(kCodeFile))) return fallback;
    return files_.read(file(kCodeFile));
}

void BookFolder::writeDownloadCode(const std::string& code) const {
    files_.write(file(kCodeFile), code);
}

bool BookFolder::hasIds() const {
    return files_.exists(file(kIdFile));
}

BookIds BookFolder::readIds() const {
    const std::string text = files_.read(file(kIdFile)).value_or("");
    const std::size_t lineEnd = text.find('\n');
    // Without a line break the whole text is the docid. Otherwise the second line is the pubid and
    // later lines are ignored.
    if (lineEnd == std::string::npos) return {.docid = text};
    const std::string rest = text.substr(lineEnd + 1);
    return {.docid = text.substr(0, lineEnd), .pubid = rest.substr(0, rest.find('\n'))};
}

void BookFolder::writeIds(const BookIds& ids) const {
    // Two empty ids still write an empty file, so hasIds is true afterwards and readIds gives two
    // empty ids.
    files_.write(file(kIdFile), ids.docid.empty() && ids.pubid.empty() ? "" : ids.docid + '\n' + ids.pubid);
}

std::optional<Family> BookFolder::readFamily() const {
    const auto number = toNumber(files_.read(file(kFamilyFile)).value_or(""));
    if (!number) return std::nullopt;
    // Any number other than 0 means the reader app; a missing file or a text that is no number
    // means unknown.
    return *number == 0 ? Family::Licence : Family::ReaderApp;
}

void BookFolder::writeFamily(Family family) const {
    files_.write(file(kFamilyFile), family == Family::Licence ? "0" : "1");
}

void BookFolder::remove(const std::vector<std::string>& otherBooks) const {
    for (const Path& folder : {bookFolder_, thumbFolder_}) {
        const auto usesFolder = [&](const std::string& bookcode) {
            const BookFolder other(files_, folder.parent_path(), bookcode);
            // Both folders of the other book are compared, because a book with the code 5thumb has
            // as its page folder the thumbnail folder of book 5.
            return other.bookFolder_ == folder || other.thumbFolder_ == folder;
        };
        // An empty path or a plain file fails the first test and stays. The list must not name
        // this book itself, or neither folder is removed.
        if (isFolderOrLink(folder) && std::ranges::none_of(otherBooks, usesFolder)) files_.remove(folder);
    }
}

}  // namespace zel
