/*
 * Turns loan records, books and progress counts into finished replies in JSON, HTML, plain text or
 * PNG. The public functions choose the content, and the helpers in the anonymous namespace add the
 * wrapping, escaping and content type that replies of one kind share. Nothing here looks up or
 * changes a loan. The only state kept between calls is a pair of blank pictures.
 */
#include "simulator/service/replies.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace zel::sim {
namespace {

using nlohmann::json;

// Clients get an array of one object, such as [{"status":"fail"}]. Invalid UTF-8 in a title
// becomes a replacement character, where the default error handler would throw.
Reply jsonReply(const json& element) {
    return {.contentType = "application/json",
            .body = json::array({element}).dump(-1, ' ', false, json::error_handler_t::replace)};
}

// Only the text is escaped, so the tag must be a literal. The style sheet passes through here too
// and must stay free of angle brackets, ampersands and double quotes.
std::string element(const std::string& tag, const std::string& text) {
    return "<" + tag + ">" + QString::fromStdString(text).toHtmlEscaped().toStdString() + "</" + tag + ">\n";
}

Reply webPage(const std::string& title, const std::vector<std::string>& paragraphs) {
    std::string html = "<!doctype html>\n<meta charset=\"utf-8\">\n" + element("title", title) +
                       element("style", "body { font: 1.1em/1.5 serif; max-width: 34em; margin: 4em auto }") +
                       element("h1", title);
    for (const std::string& paragraph : paragraphs) html += element("p", paragraph);
    return {.contentType = "text/html; charset=utf-8", .body = html};
}

// The first call makes both sheets, whichever is asked for. Later calls copy them.
std::string plainPicture(Picture picture) {
    static const std::string kPage = plainSheet(300, 400);
    static const std::string kThumbnail = plainSheet(120, 160);
    return picture == Picture::Page ? kPage : kThumbnail;
}

}  // namespace

Reply textReply(std::string text, int status) {
    return {.status = status, .contentType = "text/plain; charset=utf-8", .body = std::move(text)};
}

Reply acceptedReply(const Record& record) {
    const std::chrono::milliseconds end = record.end.time_since_epoch();
    return jsonReply({{"status", "success"},
                      {"message", std::to_string(end.count())},
                      {"ticket", record.ticket},
                      {"vanekey", record.vanekey}});
}

Reply declinedReply() {
    return jsonReply({{"status", "fail"}, {"message", "No book is on loan under this code."}});
}

// Done means exactly equal: 60 of 60 is done, but 59 or 61 of 60 is still processing, so the
// caller must not count past the last page.
Reply conversionReply(int converted, int pages) {
    const bool done = converted == pages;
    return jsonReply({{"cvtpage", converted},
                      {"allpage", pages},
                      {"status", done ? "done" : "processing"},
                      {"message", done ? "Your book is ready." : "Your book is being prepared."}});
}

Reply metadataReply(const Record& record) {
    const Book& book = record.loan.book;
    json metadata = {{"bookcode", book.bookcode},      {"pages", book.pages},         {"title", book.title},
                     {"author", book.author},          {"publisher", book.publisher}, {"year", book.year},
                     {"docid", record.docid},          {"pubid", record.pubid},       {"message", "success"},
                     {"chapter", book.chapters.size()}};
    int count = 0;
    for (const Chapter& chapter : book.chapters) {
        // Number, first page, depth in the table of contents, title.
        const std::string number = std::to_string(++count);
        // The chapters are flattened into numbered keys, such as chapter1 with "1|5|0|The Last
        // Ferry", while the bare key "chapter" holds their number.
        metadata["chapter" + number] = number + "|" + std::to_string(chapter.page) + "|0|" + chapter.title;
    }
    return jsonReply(metadata);
}

Reply pictureReply(const Book& book, Picture picture, int n) {
    // A book that has no drawing function of this kind gets the blank sheet, whatever n is.
    const auto& draw = picture == Picture::Page ? book.pageImage : book.thumbnailImage;
    return {.contentType = "image/png", .body = draw ? draw(n) : plainPicture(picture)};
}

Reply bookWebPage(const Book& book) {
    return webPage(book.title, {book.author, book.publisher + ", " + book.year, std::to_string(book.pages) + " pages"});
}

Reply helpWebPage() {
    return webPage("ZelReader help",
                   {"To borrow a book, type or scan the access code that your library gave you.",
                    "Drag a page or tap near its edge to turn it, and pinch to zoom. Tap the middle for the bars.",
                    "To read a book again or return it early, tap its cover on the bookshelf."});
}

}  // namespace zel::sim
