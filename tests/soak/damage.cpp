// Damages each stored file in turn, and each field of a loan's record, and then starts the app.
#include <nlohmann/json.hpp>

#include "tests/soak/at_rest.h"

namespace zel::soak {
namespace {

constexpr const char* kProfile = "bookprofile.txt";

// sparesOtherRecords is false when the damage hits the whole profile and thereby the bystander's
// record too.
struct Damage {
    std::string what;
    Path file;
    std::string content;
    bool sparesOtherRecords = true;
};

sim::Loan victim() {
    return loanOf(1, 3);
}

sim::Loan bystander() {
    return loanOf(2, 3);
}

// Each entry must parse as JSON, because addRecordDamages feeds it to Json::parse. That is why
// 1e999 stands in quotes: as a bare number it is out of range and the parser would throw.
std::vector<std::string> wrongValues() {
    return {"null",
            "true",
            "[[]]",
            R"({"flipeffect":[1]})",
            R"("text")",
            "-1",
            "0",
            "0.5",
            "2147483647",
            "-2147483648",
            "99999999999999999999",
            "1e308",
            R"("1e999")",
            R"(",-1,0,2147483647,1e99")"};
}

// The victim is kept first, and addRecordDamages counts on finding its record at index 1.
std::map<Path, std::string> soundFiles() {
    Borrower host;
    host.launch();
    host.keep(victim());
    host.keep(bystander());
    return filesUnder(host.documents());
}

void addFileDamages(const Path& file, const std::string& content, std::vector<Damage>& damages) {
    const auto add = [&](const std::string& how, const std::string& damaged) {
        damages.push_back({file.string() + ' ' + how, file, damaged, file != kProfile});
    };
    add("empty", "");
    // Of 10 bytes the first 5 remain.
    add("cut off", content.substr(0, content.size() / 2));
    add("zeroed", std::string(content.size(), '\0'));
    // Pictures get the three damages above; the rest are aimed at text.
    if (file.extension() == ".png") return;
    for (const std::string& value : wrongValues()) add("as " + value, value);
    // Page numbers at both limits of a 32-bit int, a title of 100000 characters, and a byte that
    // is never valid in UTF-8.
    add("with huge chapters", "1|2147483647|0|" + std::string(100000, 'x') + "\n2|-2147483648|0|\xff\n");
}

void addRecordDamages(const Json& profile, std::vector<Damage>& damages) {
    std::vector<std::string> places{"/0", "/1"};  // the placeholder and the victim
    for (const auto& item : profile[1].items()) places.push_back("/1/" + item.key());
    for (const std::string& place : places) {
        for (const std::string& value : wrongValues()) {
            // A fresh copy each time, so that a run has exactly one thing wrong. With 14 values, a
            // record of 10 fields gives (2 + 10) * 14 = 168 damages.
            Json damaged = profile;
            damaged[Json::json_pointer(place)] = Json::parse(value);
            damages.push_back({kProfile + place + " as " + value, kProfile, damaged.dump()});
        }
    }
}

/// As far as the shelf still offers it.
void leafThroughVictim(Borrower& host) {
    if (!host.shows("frame B1")) return;
    host.tap("frame B1");
    // Without the button there is nothing to read, and a new launch clears away whatever the tap
    // opened.
    if (!host.shows("Button_Read")) return host.launch();
    host.tap("Button_Read");
    host.settle();
    // Accepts what Borrower::open would decline, so the stored position gets used.
    if (host.shows("Yes")) host.tap("Yes");
    host.settle();
    host.turnForward();
    host.showBars();
    for (const char* button : {"b_toc.png", "Bookmark", "Table of Content"}) host.tap(button);
    requireFiniteCoordinates(host);
    host.rotate(Orientation::LandscapeLeft);
    comeToRest(host);
    requirePositionOnScreen(host);
    host.closeBook();
    // Another start, now on the files as this visit left them.
    host.launch();
}

void startWith(const std::map<Path, std::string>& files, const Damage& damage) {
    Borrower host;
    for (const sim::Loan& loan : {victim(), bystander()}) host.service.lend(loan);
    // Every file is written as it was found sound, but for the damaged one.
    for (const auto& [file, content] : files) host.write(file, file == damage.file ? damage.content : content);
    host.launch();
    require(host.onShelf(), "the app does not start");
    leafThroughVictim(host);
    // With the whole profile gone, the code must bring the book back.
    if (!damage.sparesOtherRecords) host.keep(bystander());
    host.requireKept(bystander().book);
}

}  // namespace

void damageStoredFiles(int part, int parts, Tally& tally) {
    const auto files = soundFiles();
    std::vector<Damage> damages;
    for (const auto& [file, content] : files) {
        // Files whose path starts with B2 stay whole, since requireKept demands the bystander's
        // pages afterwards.
        if (!file.string().starts_with(bystander().book.bookcode)) addFileDamages(file, content, damages);
    }
    addRecordDamages(Json::parse(files.at(kProfile)), damages);

    // Deals the damages out by index: part 1 of 4 takes 1, 5, 9 and so on. All parts must build
    // the list in the same order, which the sorted map provides, and parts must be above 0 for the
    // loop to move on.
    for (std::size_t n = part; n < damages.size(); n += parts) {
        try {
            startWith(files, damages[n]);
        } catch (const std::exception& fault) {
            // Throws again with the name of the damage in front, since the fault alone would not
            // tell which one caused it.
            require(false, damages[n].what + ": " + fault.what());
        }
        ++tally["starts with a damaged file"];
    }
}

}  // namespace zel::soak
