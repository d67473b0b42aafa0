// Opening a book and reading it straight through.
#include "bench/benchmarks.h"
#include "bench/rig.h"

namespace zel::bench {
namespace {

constexpr int kTurnsPerReference = 10;
constexpr int kFirstTurns = 5;
constexpr std::array kEffects{FlipType::Slide, FlipType::Curl};

// The book gets two pages for each turn and ten to spare: 100 turns make 210 pages. Opening the
// book happens before any count is taken, so the figures are about turning alone.
void readThrough(Run& run, const Screen& screen, FlipType effect, int turns) {
    const Home home(run.pages, Print::Mixed, 2 * turns + 10);
    Rig rig(home, screen.pixels);
    const auto& decodes = rig.pictures().decodeCounts();
    rig.openBook(effect);

    Samples textDecodes;
    const int blanksBefore = rig.window().counts().blankPictures;
    // The result is thrown away: the call clears the stall that opening the book left behind.
    rig.takeLongestStall();
    for (int turn = 0; turn < turns; ++turn) {
        // With 100 turns this samples turns 0, 10 and so on to 90, and with five turns only the
        // first. The decoding runs between frames, where the rig does not look for stalls, so it
        // does not add to the one reported.
        if (turn % kTurnsPerReference == 0) textDecodes.push_back(decodeTime(run.pages.page(Print::Text, turn)));
        rig.turnPage();
    }

    Samples pageDecodes;
    for (const auto& [file, count] : decodes) {
        // Covers and other pictures from elsewhere are left out. The 100th percentile below is
        // then the largest count, so a single page decoded twice breaks the limit of 1.
        if (file.parent_path() == home.bookFolder()) pageDecodes.push_back(count);
    }
    const std::string name = (effect == FlipType::Curl ? "curl, " : "slide, ") + screen.name;
    run.report.against(name + ": longest stall", rig.takeLongestStall(), "ms", 0.5, median(textDecodes));
    run.report.atMost(name + ": most decodes of a page", percentile(pageDecodes, 100), "", 1);
    run.report.atMost(name + ": pages painted blank", rig.window().counts().blankPictures - blanksBefore, "", 0);
}

double timeToFirstPage(const Home& home, const Screen& screen) {
    Rig rig(home, screen.pixels);
    const Point read = rig.chooseBook();
    rig.settle();
    // The press takes its frame before the watch starts, so the time runs from the release, which
    // is sent at once.
    rig.press(read);

    std::optional<double> painted;
    const Stopwatch watch;
    rig.window().onPainted = [&] {
        // Runs after every paint. It passes over those before the book's first page is on the
        // stage and has a decoded copy, and keeps the time of the first that qualifies.
        if (painted || !rig.find("book1")) return;
        const auto page = rig.pictures().load(home.bookFolder() / "1.png", Decode::WhenShown);
        if (!static_cast<const qt::QtPicture&>(*page).copies.empty()) painted = watch.ms();
    };
    rig.release(read);
    rig.runUntil("the first page", [&] { return painted.has_value(); });
    // The callback refers to locals that are destroyed before the rig, so it must be gone before
    // the function returns.
    rig.window().onPainted = nullptr;
    return *painted;
}

}  // namespace

void readingThrough(Run& run) {
    run.report.heading("Two turns a second at 1080 x 1920, against the decoding of a text page");
    for (const Screen& screen : run.orientations(kPhone)) {
        for (const FlipType effect : kEffects) readThrough(run, screen, effect, run.rounds(100, 2));
    }
    if (run.quick) return;
    run.report.heading("The first turns at 960 x 720, where the cover is shown larger than the pages after it");
    for (const FlipType effect : kEffects) readThrough(run, {"landscape", kDesktop.transposed()}, effect, kFirstTurns);
}

void opening(Run& run) {
    run.report.heading("From Read to the first page painted, against the decoding of that page (medians)");
    const std::vector<Screen> screens = run.orientations(kPhone);
    for (const auto& [name, print] : {std::pair("text", Print::Text), std::pair("scan", Print::Scans)}) {
        Samples openings;
        Samples decodes;
        for (int round = 0; round < run.rounds(8); ++round) {
            decodes.push_back(decodeTime(run.pages.page(print, 1)));
            // Each round has a fresh home and a fresh rig, so no decoded picture is left over from
            // the round before. The rounds go through the screens in turn: with two screens, eight
            // rounds give four to each.
            openings.push_back(timeToFirstPage(Home(run.pages, print, 10), screens[round % screens.size()]));
        }
        run.report.against(name, median(openings), "ms", 2, median(decodes));
    }
}

}  // namespace zel::bench
