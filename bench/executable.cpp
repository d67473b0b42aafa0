// The launch, the memory and the idling of the app as it ships.
#include <thread>

#include "bench/benchmarks.h"
#include "bench/page_watch.h"
#include "bench/program.h"
#include "bench/rig.h"
#include "platform/qt/convert.h"

namespace zel::bench {
namespace {

constexpr int kFewPages = 20;
constexpr int kSwipeInset = 3;         // pixels from the window's edges: little is left for the page to slide
constexpr Millis kShelfPause = 600ms;  // for the shelf to be rebuilt after a rotation
constexpr Millis kPanelPause = 300ms;
constexpr Millis kBarsPause = 1s;
constexpr Millis kLoanCheckPause = 2s;  // for the shelf to have asked after each of its loans
constexpr Millis kLaunchPause = 300ms;  // for the last program to be gone

/// Where the executable will show things, in pixels.
struct Places {
    std::vector<QPoint> covers;
    QPoint read;
};

// The executable can only be watched and clicked by pixel, so a rig in this process shows the same
// home and tells where things lie. The projection turns its units into pixels, so `pixels` must be
// the size that the executable's window will have.
Places survey(const Home& home, QSize pixels) {
    Rig rig(home, pixels);
    const auto pixel = [&](Point at) { return rig.projection().transform().map(qt::toQt(at)).toPoint(); };
    Places places;
    for (int n = 1; n <= Home::kBooks; ++n)
        places.covers.push_back(pixel(rig.find("frame " + Home::bookcode(n)).value()));
    places.read = pixel(rig.chooseBook());
    return places;
}

// Waits until all the marks show at once, so the time returned is that of the slowest cover.
double awaitMarks(Program& program, const std::vector<QPoint>& marks) {
    program.waitUntil("its first picture",
                      [&] { return std::ranges::all_of(marks, [](QPoint at) { return showsMark(screenRow(at)); }); });
    return program.timeSinceStart();
}

double launchTime(const QString& name, const QStringList& arguments, const Home& home,
                  const std::vector<QPoint>& marks) {
    std::this_thread::sleep_for(kLaunchPause);
    // A mark left on the screen would end the wait at once and pass for a very fast launch, so no
    // time is taken at all.
    if (showsMark(screenRow(marks.front()))) throw std::runtime_error("The last window is still on the screen");
    Program program(name, arguments, home);
    return awaitMarks(program, marks);
}

/// The executable with the first book open.
class Reading {
public:
    // The members are set up in the order of their declaration: the survey has read its files
    // before the watch begins, and the watch is in place before the program starts. So the counts
    // hold the program's reads from its first one on.
    Reading(const Home& home, QSize pixels)
        : pixels_(pixels), places_(survey(home, pixels)), watch_(home.bookFolder()), app_("zelreader", {}, home) {
        app_.waitUntil("its window",
                       [] { return screenRow(QRect({}, kDesktop).center()).pixelColor(0, 0) != Qt::black; });
        app_.resize(pixels);
        // The surveyed places hold for the new size only, so the clicks wait until the marks
        // appear there.
        awaitMarks(app_, places_.covers);
        std::this_thread::sleep_for(kShelfPause);
        app_.click(places_.covers.front());
        std::this_thread::sleep_for(kPanelPause);
        app_.click(places_.read);
        awaitView();
    }

    const Program& app() const { return app_; }

    /// Turns as soon as the pages in view are decoded, so that none is skipped.
    void readTo(int page) {
        const int middle = pixels_.height() / 2;
        // May end one page past `page`: in landscape the last page in view goes 1, 3, 5 and so on,
        // so reading to 20 stops at 21.
        while (lastInView_ < page) {
            app_.swipe({pixels_.width() - kSwipeInset, middle}, {kSwipeInset, middle});
            lastInView_ += pagesPerView();
            awaitView();
        }
    }

private:
    int pagesPerView() const { return pixels_.width() > pixels_.height() ? 2 : 1; }

    /// The reader lays out the view after this one when the turn has ended.
    void awaitView() {
        app_.waitUntil("page " + std::to_string(lastInView_), [this] {
            // In landscape the first page stands alone: 1 - 2 + 1 gives 0, which is raised to 1.
            // After one turn the view is 2 and 3, and the wait is also for page 4 to be laid out.
            const int firstInView = std::max(1, lastInView_ - pagesPerView() + 1);
            return watch_.decoded(firstInView) && watch_.decoded(lastInView_) && watch_.laidOut(lastInView_ + 1);
        });
    }

    QSize pixels_;
    Places places_;
    PageWatch watch_;
    int lastInView_ = 1;
    Program app_;
};

int repaintsOfStillPage(const Home& home, int frames) {
    Rig rig(home, kDesktop);
    rig.openBook(FlipType::Slide);
    const int before = rig.window().counts().frames;
    rig.frames(frames);
    return rig.window().counts().frames - before;
}

struct Idling {
    double wakeUpsPerSecond = 0;
    double loadPercent = 0;  ///< of one core
};

Idling idling(const Program& program, Millis time) {
    const double busyBefore = program.processorTime();
    const long long wakeUpsBefore = program.mainThreadWakeUps();
    // The sleep may overrun, so the rates use the measured time. With 5000 ms, 25 wake-ups make 5
    // a second, and 10 ms of work make 0.2 percent.
    const double elapsed = timed([&] { std::this_thread::sleep_for(time); });
    return {.wakeUpsPerSecond = 1000 * static_cast<double>(program.mainThreadWakeUps() - wakeUpsBefore) / elapsed,
            .loadPercent = 100 * (program.processorTime() - busyBefore) / elapsed};
}

Idling stillPageIdling(const Home& home, Millis time) {
    Reading reading(home, kDesktop);
    std::this_thread::sleep_for(kBarsPause);
    return idling(reading.app(), time);
}

Idling stillShelfIdling(const Home& home, Millis time) {
    const Places places = survey(home, kDesktop);
    Program program("zelreader", {}, home);
    awaitMarks(program, places.covers);
    std::this_thread::sleep_for(kLoanCheckPause);
    return idling(program, time);
}

}  // namespace

void launch(Run& run) {
    run.report.heading("From launch to a shelf of nine covers, against a bare Qt window with one page (medians)");
    const Home home(run.pages, Print::Text, 10);
    const Places places = survey(home, kDesktop);
    Samples app;
    Samples bare;
    for (int round = 0; round < run.rounds(15); ++round) {
        // Both kinds of launch alternate, so that a change in the machine's load touches both
        // medians. The bare window stretches its page over itself, so the patch in the image's
        // middle shows at the window's middle.
        bare.push_back(
            launchTime("zelreader-bare", {qt::fileName(run.pages.markedPage())}, home, {QRect({}, kDesktop).center()}));
        app.push_back(launchTime("zelreader", {}, home, places.covers));
    }
    run.report.against("720 x 960", median(app), "ms", 1.5, median(bare));
}

void memory(Run& run) {
    run.report.heading("Peak memory of the executable at 720 x 960");
    const int few = run.rounds(kFewPages, 3);
    const int many = run.rounds(1000, 7);
    for (const Screen& screen : run.orientations(kDesktop)) {
        // The spare pages let the reader lay out a view after the last one read; without them the
        // wait for it would never be met.
        const Home home(run.pages, Print::Mixed, many + 10);
        Reading reading(home, screen.pixels);
        reading.readTo(few);
        // A peak never falls, so the early figure must be taken before the same process reads on.
        const double early = reading.app().peakMemoryMiB();
        reading.readTo(many);
        const double late = reading.app().peakMemoryMiB();

        const std::string name = screen.name + ", " + std::to_string(many) + " pages read";
        run.report.atMost(name, late, "MiB", 120);
        run.report.against(name + ", against " + std::to_string(few), late, "MiB", 1.1, early);
    }
}

void stillPage(Run& run) {
    run.report.heading("A still page and a still shelf");
    const int seconds = run.rounds(5);
    const Home home(run.pages, Print::Text, 10);
    // Sixty frames for each second, 300 in a full run; with a limit of 0 a single repaint misses.
    run.report.atMost("a still page: repaints", repaintsOfStillPage(home, 60 * seconds), "", 0);
    const Idling page = stillPageIdling(home, std::chrono::seconds(seconds));
    run.report.atMost("a still page: wake-ups a second of the main thread", page.wakeUpsPerSecond, "", 10);
    run.report.atMost("a still page: the executable's share of a core", page.loadPercent, "%", 0.2);
    const Idling shelf = stillShelfIdling(home, std::chrono::seconds(seconds));
    run.report.atMost("a still shelf: wake-ups a second of the main thread", shelf.wakeUpsPerSecond, "", 10);
}

}  // namespace zel::bench
