/*
 * Gives the library tests their vocabulary: preparing loans and shelved books, launching, entering
 * codes, bending the network's answers, and reading back the requests, the profile and the frames
 * on screen. Loans are numbered, and book code, access code and file paths all follow from that
 * number, so tests can name them without setup. Helpers that tap only trigger an action; the clock
 * has to move before the answers come in.
 */
#include "tests/library/fixture.h"

#include <regex>

namespace zel::test {

std::string codeOf(int n) {
    return "90010" + std::to_string(n);
}

Names hostileBodies() {
    // Covers an empty body, invalid UTF-8, JSON of the wrong shape, nesting deep enough to exhaust
    // a recursive parser's stack, and sheer length.
    return {"",
            "<html>\xff\xfe",
            "[]",
            "[null]",
            R"({"status":"success"})",
            std::string(200000, '[') + std::string(200000, ']'),
            std::string(300000, 'x')};
}

void Patron::launch(Orientation orientation) {
    // The blank reader is added between load and start, so it is in place before the app can get
    // to that scene.
    load(orientation);
    platform().scenes.add(kReaderScene, [] { return std::make_unique<Scene>(); });
    start();
}

void Patron::lend(int n, Lender lender, int pages) {
    service.lend({.code = codeOf(n), .lender = lender, .book = {.bookcode = "B" + std::to_string(n), .pages = pages}});
}

void Patron::shelve(int n, const Json& changes) {
    // The service has to know the loan as well, under the same code that goes into six.txt below.
    lend(n);
    const std::string bookcode = "B" + std::to_string(n);
    Json added{{"bookcode", bookcode}, {"title", "Title " + bookcode},
               {"author", "Ann"},      {"publisher", "Press"},
               {"year", "2020"},       {"page", 3},
               {"expired", "false"},   {"expirytime", "1775001600000"},  // 1 April 2026, 0:00 UTC
               {"loancount", "1"},     {"bookmark", ",2"}};
    // Overwrites the defaults key by key, so a test passes just what differs, such as expired set
    // to "true".
    added.update(changes);

    // A new profile begins with a record that has an empty book code; loans relies on it and drops
    // the first entry.
    Json books = exists("bookprofile.txt") ? profile() : Json::array({{{"bookcode", ""}, {"expired", "true"}}});
    books.push_back(added);
    write("bookprofile.txt", books.dump());
    write(bookcode + "/six.txt", codeOf(n));
    write(bookcode + "thumb/1.png", sim::plainSheet(12, 16));
}

void Patron::enter(const std::string& code) {
    // After a failed try the overlay is still open, so the button on the shelf is tapped only if
    // the field is not there.
    if (!shows("input")) tap("Btn_download");
    type(code);
    tap("yes_btn");
}

bool Patron::reachesReader(Millis limit) {
    return advanceUntil([this] { return scene() == kReaderScene; }, limit);
}

void Patron::choose(const std::string& bookcode, const Names& buttons) {
    tap("frame " + bookcode);
    for (const std::string& button : buttons) tap(button);
}

void Patron::meddle(const std::string& part, std::function<void(Exchange&)> change) {
    // There is a single hook, so a new rule replaces the previous one instead of adding to it.
    // Setting intercept to nullptr lifts it.
    network.intercept = [part, change = std::move(change)](Exchange& exchange) {
        if (exchange.has(part)) change(exchange);
    };
}

void Patron::failRequests(const std::string& part) {
    meddle(part, [](Exchange& exchange) { exchange.fails = true; });
}

void Patron::answerRequests(const std::string& part, const std::string& body) {
    meddle(part, [body](Exchange& exchange) { exchange.answer(body); });
}

void Patron::delayRequests(const std::string& part, Millis delay) {
    meddle(part, [delay](Exchange& exchange) { exchange.delay = delay; });
}

Names Patron::calls() const {
    const std::pair<std::regex, const char*> kinds[] = {
        {std::regex(R"(/zelvane/.*/(\d+)/150/content\.png)"), "page $1"},
        {std::regex(R"(/zelvane/.*/(\d+)//?thumbnail\.png)"), "thumbnail $1"},
        {std::regex(R"(/quenlo/readerapp/(page|thumbnail)/(\d+)/.*)"), "$1 $2"},
        {std::regex(R"(/(?:zelvane|quenlo/readerapp|quenlo/api/checkout)/(\w+)/.*)"), "$1"}};
    Names names;
    for (const std::string& path : network.requests) {
        std::smatch match;
        // The first matching pattern wins, so the image patterns must come before the general one,
        // which would name a ReaderApp page path just "page" instead of "page 3". Paths that match
        // no pattern are left out.
        for (const auto& [pattern, name] : kinds) {
            if (!std::regex_match(path, match, pattern)) continue;
            names.push_back(match.format(name));
            break;
        }
    }
    return names;
}

Json Patron::record(const std::string& bookcode) const {
    for (const Json& record : profile()) {
        if (textField(record, "bookcode") == bookcode) return record;
    }
    return nullptr;
}

Names Patron::loans() const {
    Names names;
    for (const Json& record : profile()) {
        names.push_back(textField(record, "bookcode") + (field(record, "expired") == "true" ? "*" : ""));
    }
    // Removes the leading record without a book code. The profile must hold at least that one,
    // since erasing from an empty vector is undefined.
    names.erase(names.begin());
    return names;
}

Names Patron::shelf() const {
    constexpr std::string_view kFrame = "frame ";
    Names names;
    for (const Shape& shape : shapes()) {
        // Frames are named after their book, so "frame B1" yields "B1"; this is the name that
        // choose taps.
        if (shape.node->name.starts_with(kFrame)) names.push_back(shape.node->name.substr(kFrame.size()));
    }
    return names;
}

}  // namespace zel::test
