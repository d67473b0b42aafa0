/*
 * Keeps loan records, chapter lists and preferences as files in one documents directory. A change
 * to the profile decodes the whole array, alters the matching record and hands everything back to
 * writeBooksJSON(). Recording a loan goes through booksToChange(), which tells a missing, an
 * unreadable and a damaged profile apart; the other operations on records give up when
 * getBooksJSON() returns nothing. Chapter files are written along with a loan, but are read only
 * while the profile still has a record for the book.
 */
#include "shell/bookprofile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "shell/text.h"

namespace zel {
namespace {

constexpr std::chrono::days kExpiryGrace{7};
constexpr const char* kOpenError = "open file error";

// Its "expired" is not "false", so verifyExpired() passes it over and checkBookExpired() never
// takes it for a loan.
Json placeholderRecord() {
    Json record{{"expirytime", "0"}, {"expired", "true"}};
    for (const char* key : {"bookcode", "bookmark", "page", "purchase", "title", "year", "author", "publisher",
                            "lastpage", "loancount", "download", "chapter"}) {
        record[key] = "";
    }
    return record;
}

Json newRecord(const Json& info, const std::string& loanEnd) {
    Json record{{"bookcode", textField(info, "bookcode")},
                {"bookmark", "false"},
                {"page", field(info, "pages")},
                {"purchase", "true/false"},
                {"lastpage", "1"},
                {"expirytime", loanEnd},
                {"expired", "false"},
                {"loancount", "1"},
                {"download", false}};
    // Absent keys are left out here, whereas "page" above is stored as null when the metadata has
    // no "pages".
    for (const char* key : {"title", "author", "publisher", "year", "chapter"}) {
        if (!field(info, key).is_null()) record[key] = field(info, key);
    }
    return record;
}

// Only the loan's own keys change, so the bookmark and the title outlive a renewal.
void renew(Json& record, const Json& info, const std::string& loanEnd) {
    record["page"] = field(info, "pages");
    record["expirytime"] = loanEnd;
    record["expired"] = "false";
    record["lastpage"] = "1";
    // The count starts as the text "1" and is a number from the first renewal on; textField()
    // reads both, so "1" becomes 2, then 3. An unreadable count is taken as 1.
    record["loancount"] = toWholeNumber(textField(record, "loancount")).value_or(1) + 1;
}

// The predicate holds a reference, so `bookcode` must outlive it. Without the is_object() test an
// empty code would match a stray number or text in the array, for which textField() gives the
// empty text.
auto hasCode(const std::string& bookcode) {
    return [&bookcode](const Json& record) { return record.is_object() && textField(record, "bookcode") == bookcode; };
}

/// By the keys that are there, as the count is the server's word and may be anything.
std::string chapterLines(const Json& info) {
    constexpr std::string_view kPrefix = "chapter";
    const auto count = numberField(info, "chapter");
    // Ordered by number, since the keys' text order would put "chapter10" before "chapter2". With
    // a count of 3, "chapter4" is dropped; without a readable count every numbered entry from 1 up
    // is kept.
    std::map<int, std::string> entries;
    for (const auto& item : info.items()) {
        if (!item.key().starts_with(kPrefix) || !item.value().is_string()) continue;
        const auto number = toWholeNumber(item.key().substr(kPrefix.size()));
        if (number && *number >= 1 && (!count || *number <= *count)) entries[*number] = item.value();
    }
    std::string lines;
    for (const auto& [number, entry] : entries) lines += entry + '\n';
    return lines;
}

}  // namespace

// "1|5|x|Intro" gives the title "Intro" and page 5. Fields after the fourth are ignored, and a
// line that yields nothing is skipped by readchapter().
std::optional<Chapter> Chapter::parse(const std::string& line) {
    const auto fields = split(line, '|');
    if (fields.size() < 4) return std::nullopt;
    const auto page = toWholeNumber(fields[1]);
    if (!page) return std::nullopt;
    return Chapter{fields[3], *page};
}

BookProfile::BookProfile(const Files& files, Path documents, Log log)
    : files_(files), documents_(std::move(documents)), log_(std::move(log)) {}

void BookProfile::initial_bookprofile() const {
    // Only existence is tested, so a damaged profile stays until booksToChange() moves it aside.
    if (files_.exists(profileFile())) return;
    log_("Reason open failed: there is no profile yet");
    if (!writeBooksJSON(Json::array({placeholderRecord()}))) log_(kOpenError);
}

std::optional<Json> BookProfile::getBooksJSON() const {
    const auto text = files_.read(profileFile());
    if (!text) {
        log_("Reason open bookprofile.txt failed: " + Files::reason());
        return std::nullopt;
    }
    auto books = decodeJSON(*text);
    if (books && books->is_array()) return books;
    log_("bookprofile.txt is damaged");
    return std::nullopt;
}

bool BookProfile::writeBooksJSON(const Json& books) const {
    return files_.write(profileFile(), encodeJSON(books), Sync::Yes);
}

std::optional<Json> BookProfile::findRecord(const std::string& bookcode) const {
    auto books = getBooksJSON();
    if (!books) return std::nullopt;
    const auto record = std::find_if(books->begin(), books->end(), hasCode(bookcode));
    if (record == books->end()) return std::nullopt;
    // The array is a local copy of the file, so its record can be moved out.
    return std::optional<Json>(std::in_place, std::move(*record));
}

bool BookProfile::moveProfileAside() const {
    if (!files_.exists(profileFile())) return true;
    // Takes the first free number, so earlier damaged copies are kept: with 1 and 2 present, the
    // profile becomes number 3.
    for (int n = 1;; ++n) {
        const Path aside = documents_ / ("bookprofile-damaged-" + std::to_string(n) + ".txt");
        if (!files_.exists(aside)) return files_.rename(profileFile(), aside);
    }
}

std::optional<Json> BookProfile::booksToChange() const {
    auto text = files_.read(profileFile());
    if (!text) text = files_.read(profileFile());  // one failed read may be a passing fault
    if (!text) {
        log_("Reason open bookprofile.txt failed: " + Files::reason());
        // Returning an empty array here would let the caller replace loans that may still be
        // intact.
        if (files_.exists(profileFile())) return std::nullopt;
        return Json::array();
    }
    auto books = decodeJSON(*text);
    if (books && books->is_array()) return books;
    log_("bookprofile.txt is damaged");
    // If the rename fails, the damaged text is still in place, and an empty array would lead to
    // its being overwritten.
    if (!moveProfileAside()) return std::nullopt;
    return Json::array();
}

void BookProfile::writeRecord(const Json& info, const std::string& loanEnd) const {
    const std::string bookcode = textField(info, "bookcode");
    // The code becomes a directory and a file name in chapterFile(), so it is checked before
    // anything is written.
    if (!isPlainName(bookcode)) return log_("writeRecord: the book code is no plain name");

    auto stored = booksToChange();
    if (stored) {
        Json& books = *stored;
        // The placeholder has to go in before the first loan, as it is the array's first element.
        if (books.empty()) books.push_back(placeholderRecord());
        const auto record = std::find_if(books.begin(), books.end(), hasCode(bookcode));
        if (record == books.end()) {
            books.push_back(newRecord(info, loanEnd));
        } else {
            renew(*record, info, loanEnd);
        }
    }
    // The chapter file is written even when the loan could not be recorded.
    if (!stored || !writeBooksJSON(*stored)) log_("writeRecord file error");
    writeChapterFile(info);
}

void BookProfile::DeleteBook(const std::string& bookcode) const {
    auto books = getBooksJSON();
    if (!books || bookcode.empty()) return;  // the empty code is the placeholder's
    // Every record with this code is marked expired, but only the last is erased, so a duplicate
    // left behind no longer counts as on loan. Erasing waits until after the loop because it would
    // invalidate the iterators.
    auto last = books->end();
    for (auto record = books->begin(); record != books->end(); ++record) {
        if (!hasCode(bookcode)(*record)) continue;
        (*record)["expired"] = "true";
        last = record;
    }
    if (last == books->end()) return;
    books->erase(last);
    if (!writeBooksJSON(*books)) log_(kOpenError);
}

void BookProfile::updatebookmark(const std::string& bookcode, const std::string& text) const {
    auto books = getBooksJSON();
    if (!books) return;
    const auto record = std::find_if(books->begin(), books->end(), hasCode(bookcode));
    if (record == books->end()) return;
    (*record)["bookmark"] = text;
    if (!writeBooksJSON(*books)) log_(kOpenError);
}

std::vector<int> BookProfile::readbookmark(const std::string& bookcode) const {
    std::vector<int> pages;
    const auto record = findRecord(bookcode);
    if (!record) return pages;
    // ",3,17" gives 3 and 17. Pieces that are no whole number drop out, among them the "false" of
    // a new record.
    for (const std::string& piece : split(textField(*record, "bookmark"), ',')) {
        if (const auto page = toWholeNumber(piece)) pages.push_back(*page);
    }
    return pages;
}

void BookProfile::verifyExpired(WallTime now) const {
    auto books = getBooksJSON();
    if (!books) return;
    // Milliseconds since the epoch, the unit "expirytime" is compared in. For a `now` of
    // 1,700,000,000,000 the limit is 1,699,395,200,000; a loan that ended exactly then is still
    // kept.
    const auto limit = std::chrono::duration<double, std::milli>((now - kExpiryGrace).time_since_epoch()).count();
    for (Json& record : *books) {
        const auto loanEnd = numberField(record, "expirytime");
        // A loan without a readable end is never expired here.
        if (textField(record, "expired") != "false" || !loanEnd || *loanEnd >= limit) continue;
        record["expired"] = "true";
        log_(textField(record, "bookcode") + " was expired.");
    }
    if (!writeBooksJSON(*books)) log_(kOpenError);
}

bool BookProfile::checkBookExpired(const std::string& bookcode) const {
    const auto record = findRecord(bookcode);
    return record && textField(*record, "expired") == "false";
}

std::optional<Path> BookProfile::chapterFile(const std::string& bookcode) const {
    if (!isPlainName(bookcode)) return std::nullopt;
    return documents_ / bookcode / (bookcode + ".txt");
}

void BookProfile::writeChapterFile(const Json& info) const {
    const auto file = chapterFile(textField(info, "bookcode"));
    // Metadata without chapter entries still replaces the old list, with an empty file.
    if (!file || !files_.write(*file, chapterLines(info))) log_(kOpenError);
}

std::vector<Chapter> BookProfile::readchapter(const std::string& bookcode) const {
    std::vector<Chapter> chapters;
    const auto file = chapterFile(bookcode);
    // DeleteBook() leaves the chapter file on disk, so the record decides whether it counts.
    if (!file || !findRecord(bookcode)) return chapters;
    for (const std::string& line : split(files_.read(*file).value_or(""), '\n')) {
        if (auto chapter = Chapter::parse(line)) chapters.push_back(std::move(*chapter));
    }
    return chapters;
}

std::optional<std::string> BookProfile::readSystemParameterFile() const {
    if (auto text = files_.read(parameterFile())) return text;
    log_("Reason open failed: " + Files::reason());
    if (!files_.write(parameterFile(), R"({"flipeffect":"on"})")) log_(kOpenError);
    return std::nullopt;
}

void BookProfile::setSystemParameter(const std::string& key, const std::string& value) const {
    auto parameters = decodeJSON(readSystemParameterFile().value_or(""));
    if (!parameters || !parameters->is_object()) return;
    (*parameters)[key] = value;
    if (!files_.write(parameterFile(), encodeJSON(*parameters))) log_(kOpenError);
}

std::optional<std::string> BookProfile::getSystemParameter(const std::string& key) const {
    const auto text = readSystemParameterFile();
    if (!text) log_("syspara is nil");
    const auto parameters = decodeJSON(text.value_or(""));
    // A key that holds null counts as unset, while one that holds true or false gives the empty
    // text.
    if (!parameters || field(*parameters, key).is_null()) return std::nullopt;
    return textField(*parameters, key);
}

}  // namespace zel
