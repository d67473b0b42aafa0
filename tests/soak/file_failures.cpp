// Fails the first file operation of an errand, then the second, and so on to the last: once, and then for good, as
// a file that stays out of reach until the app is started again.
#include <set>

#include "shell/text.h"
#include "tests/soak/borrower.h"

namespace zel::soak {
namespace {

struct Errand {
    std::string name;
    std::function<void(Borrower&)> prepare;
    /// A failure may take a button off the screen, which ends the errand there.
    std::function<void(Borrower&)> run;
    bool keepsTheBook = true;
};

sim::Loan bystander() {
    return loanOf(1, 3);
}

sim::Loan subject() {
    return loanOf(2, 3);
}

sim::Loan newcomer() {
    return loanOf(3, 12);
}

void tapThrough(Borrower& host, const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
        if (!host.shows(button)) return;
        host.tap(button);
        host.settle();
    }
}

void giveBack(Borrower& host) {
    tapThrough(host, {"frame B2", "Button_Reutrn", "Yes"});
}

std::vector<Errand> errands() {
    const auto nothing = [](Borrower&) {};
    const auto openAtLastPage = [](Borrower& host) {
        host.open(subject().book);
        host.turnForward();
        host.turnForward();
    };
    const auto borrow = [](Borrower& host) {
        host.service.lend(newcomer());
        host.enterCode(newcomer().code);
        host.advance(6s);
    };
    const auto bookmark = [=](Borrower& host) {
        openAtLastPage(host);
        host.toggleBookmark();
    };
    return {{"borrow", nothing, borrow},
            {"bookmark", nothing, bookmark},
            {"close", openAtLastPage, &Borrower::closeBook},
            {"return", nothing, giveBack, false},
            {"delete", giveBack,
             [](Borrower& host) {
                 tapThrough(host, {"frame B2", "Delete", "Yes"});
             },
             false}};
}

void prepare(Borrower& host, const Errand& errand) {
    host.launch();
    host.keep(bystander());
    host.keep(subject());
    errand.prepare(host);
}

/// An errand as it goes when nothing fails.
struct Course {
    int operations = 0;
    std::map<Path, std::set<std::string>> contents;  ///< all that each file holds at some time
    std::set<Path> lasting;                          ///< the files that are there before and after
};

Course rehearse(const Errand& errand) {
    Borrower host;
    prepare(host, errand);
    Course course;
    const auto look = [&] {
        const auto files = filesUnder(host.documents());
        for (const auto& [file, content] : files) course.contents[file].insert(content);
        return files;
    };
    const auto before = look();
    host.files.fails = [&](const std::string& operation, const Path&) {
        ++course.operations;
        if (operation == "write") look();
        return false;
    };
    errand.run(host);
    host.files.fails = nullptr;
    const auto after = look();
    require(before != after, "the errand '" + errand.name + "' changes nothing");
    for (const auto& [file, content] : after) {
        if (before.contains(file)) course.lasting.insert(file);
    }
    return course;
}

/// A note of progress rightly tells of the failure, so it may hold another number.
bool notesProgress(const Path& file, const std::string& content) {
    const std::set<Path> notes{"check.txt", "checkThumb.txt", "precent.txt"};
    return notes.contains(file.filename()) && toWholeNumber(content);
}

void requireOldOrNew(const Borrower& host, const Course& course) {
    const auto files = filesUnder(host.documents());
    for (const auto& [file, content] : files) {
        const auto known = course.contents.find(file);
        require(known != course.contents.end(), file.string() + " should not be there");
        require(known->second.contains(content) || notesProgress(file, content),
                file.string() + " is neither old nor new: " + content);
    }
    for (const Path& file : course.lasting) require(files.contains(file), file.string() + " is gone");
}

/// A loan that was recorded before the errand, and that the errand does not take away, stands on the shelf.
void requireShelved(const Borrower& host, const Errand& errand) {
    for (const sim::Loan& loan : {bystander(), subject()}) {
        if (loan.book.bookcode == subject().book.bookcode && !errand.keepsTheBook) continue;
        require(host.shows("frame " + loan.book.bookcode), loan.book.bookcode + " is gone from the shelf");
    }
}

enum class Failure {
    Once,
    Lasting,  ///< the same operation on the same file fails again each time until the errand ends
};

void failOperation(const Errand& errand, const Course& course, int failing, Failure failure) {
    Borrower host;
    prepare(host, errand);
    std::string failed;
    int count = 0;
    host.files.fails = [&](const std::string& operation, const Path& path) {
        const std::string what = operation + ' ' + path.lexically_relative(host.documents()).string();
        if (count++ == failing) {
            failed = what;
            return true;
        }
        return failure == Failure::Lasting && what == failed;
    };
    try {
        errand.run(host);
        host.files.fails = nullptr;
        require(!failed.empty(), "the errand took another course");
        requireOldOrNew(host, course);

        host.launch();
        requireShelved(host, errand);
        host.requireKept(bystander().book);
        if (errand.keepsTheBook) host.requireKept(subject().book);
        if (errand.name == "borrow") host.keep(newcomer()), host.requireKept(newcomer().book);
    } catch (const std::exception& fault) {
        require(false, errand.name + ", failing operation " + std::to_string(failing) +
                           (failure == Failure::Lasting ? " for good" : "") + " (" + failed + "): " + fault.what());
    }
}

}  // namespace

void failFileOperations(int part, int parts, Tally& tally) {
    for (const Errand& errand : errands()) {
        const Course course = rehearse(errand);
        for (int failing = part; failing < course.operations; failing += parts) {
            failOperation(errand, course, failing, Failure::Once);
            ++tally["file operations failed: " + errand.name];
            failOperation(errand, course, failing, Failure::Lasting);
            ++tally["file operations failed for good: " + errand.name];
        }
    }
}

}  // namespace zel::soak
