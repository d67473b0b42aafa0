// The patron's loans (bookprofile.txt), each book's chapter file and the patron's preferences (syspara.txt).
//
// Every operation reads its file afresh and replaces it whole. The profile is a JSON array whose first element is a
// placeholder. Elements and keys that we do not understand are carried along untouched.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell/json.h"

namespace zel {

struct Chapter {
    std::string title;
    int page = 0;  ///< as the service gave it, so perhaps outside the book

    /// From a line of fields between "|": the second is the first page, the fourth the title.
    static std::optional<Chapter> parse(const std::string& line);
    friend bool operator==(const Chapter&, const Chapter&) = default;
};

/// Filled by whoever opens the online reader, which reads `chapter` and `field`.
struct BookInfoRecord {
    std::string bookcode;
    std::string bookmark = "false";
    std::string page;
    std::string purchase = "false";
    std::string title;
    std::string year;
    std::string author;
    std::string publisher;
    std::string lastpage;
    std::string expirytime = "0";
    std::string expired = "false";
    std::string loancount = "1";
    std::string download = "false";
    int chapter = 0;
    std::map<std::string, std::string> field;  ///< the chapter lines, under "chapter1", "chapter2" and so on
};

class BookProfile {
public:
    BookProfile(const Files& files, Path documents, Log log);

    BookInfoRecord BookInfo;

    /// Creates the profile if there is none.
    void initial_bookprofile() const;
    /// The whole array; nothing if the file cannot be read or is no JSON array.
    std::optional<Json> getBooksJSON() const;
    /// Replaces the whole array. False if the old file stays.
    bool writeBooksJSON(const Json& books) const;

    /// Adds or renews the loan of the book that the metadata `info` describes, and writes its chapter file.
    /// A profile whose text is no JSON array is moved aside, never overwritten. One that is there but cannot be read
    /// stays as it is, and the loan goes unrecorded.
    void writeRecord(const Json& info, const std::string& loanEnd) const;
    void DeleteBook(const std::string& bookcode) const;

    /// `text` is the pages in ascending order, each after a comma.
    void updatebookmark(const std::string& bookcode, const std::string& text) const;
    std::vector<int> readbookmark(const std::string& bookcode) const;
    /// Empty for a book without a loan record.
    std::vector<Chapter> readchapter(const std::string& bookcode) const;

    /// Ends the loans that ran out more than a week before `now`.
    void verifyExpired(WallTime now) const;
    /// True, despite its name, while the book is on loan.
    bool checkBookExpired(const std::string& bookcode) const;

    /// The first use after installation only creates the file.
    void setSystemParameter(const std::string& key, const std::string& value) const;
    std::optional<std::string> getSystemParameter(const std::string& key) const;

private:
    Path profileFile() const { return documents_ / "bookprofile.txt"; }
    Path parameterFile() const { return documents_ / "syspara.txt"; }
    std::optional<Path> chapterFile(const std::string& bookcode) const;

    std::optional<Json> findRecord(const std::string& bookcode) const;
    /// The array that a new loan goes into: empty where there is none, or where the text is no array, which is then
    /// moved aside. Nothing while a profile that is there cannot be read, for that says nothing of what it holds.
    std::optional<Json> booksToChange() const;
    bool moveProfileAside() const;
    void writeChapterFile(const Json& info) const;
    std::optional<std::string> readSystemParameterFile() const;

    const Files& files_;
    Path documents_;
    Log log_;
};

}  // namespace zel
