/*
 * Starts a sibling executable with folders of its own, steers it by xdotool commands and reads its
 * costs from the system while it runs. The constructor returns once the process has started, which
 * says nothing of its window, so a caller goes through waitUntil before it sends input. The
 * measuring methods look the process up by its id at each call and throw when the figure cannot be
 * had.
 */
#include "bench/program.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/qt/convert.h"

namespace zel::bench {
namespace {

constexpr double kPatience = 20'000;  // ms
constexpr std::chrono::milliseconds kPollPause{2};
constexpr int kRowReach = 8;  // pixels

void xdotool(const QString& commands) {
    // The text is cut at each space, so no single argument may hold one. The call blocks until
    // xdotool has ended, which keeps successive inputs in order.
    if (QProcess::execute("xdotool", commands.split(u' ')) != 0) throw std::runtime_error("xdotool failed");
}

QString moveTo(QPoint at) {
    return QString("mousemove %1 %2").arg(at.x()).arg(at.y());
}

}  // namespace

Program::Program(const QString& name, const QStringList& arguments, const Home& home) {
    auto environment = QProcessEnvironment::systemEnvironment();
    // All three point at the root of the given home, so the program finds the prepared books and
    // settings there instead of the user's own.
    for (const char* directory : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        environment.insert(directory, qt::fileName(home.root()));
    }
    process_.setProcessEnvironment(environment);
    process_.setStandardErrorFile(QProcess::nullDevice());
    // Restarts the stopwatch here, so that preparing the environment does not count as start-up
    // time.
    started_ = {};
    process_.start(QCoreApplication::applicationDirPath() + u'/' + name, arguments);
    if (!process_.waitForStarted()) throw std::runtime_error("Cannot start " + name.toStdString());
}

Program::~Program() {
    process_.kill();
    process_.waitForFinished();
}

double Program::peakMemoryMiB() const {
    std::ifstream status("/proc/" + std::to_string(process_.processId()) + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // VmHWM is the peak resident size in kibibytes: 204800 gives 200 MiB.
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("The system does not tell a process's peak memory");
}

double Program::processorTime() const {
    clockid_t clock{};
    timespec time{};
    // This clock sums the processor time of all threads, so it can run faster than real time. One
    // second and 500,000,000 ns give 1500 ms.
    if (clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock) != 0 ||
        clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("The system does not tell a process's processor time");
    }
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

long long Program::mainThreadWakeUps() const {
    const std::string pid = std::to_string(process_.processId());
    // On Linux the main thread's id equals the process id, hence the same number twice.
    std::ifstream status("/proc/" + pid + "/task/" + pid + "/status");
    long long switches = 0;
    for (std::string word; status >> word;) {
        // Whole words are compared, so the line for nonvoluntary switches does not match.
        if (word == "voluntary_ctxt_switches:" && status >> switches) return switches;
    }
    throw std::runtime_error("The system does not tell a thread's context switches");
}

void Program::waitUntil(const std::string& what, const std::function<bool()>& done) {
    const Stopwatch waited;
    while (!done()) {
        // A wait of zero only polls. The condition was asked first, so one that already holds wins
        // over a program that has ended.
        if (process_.waitForFinished(0)) throw std::runtime_error("The program ended before " + what);
        if (waited.ms() > kPatience) throw std::runtime_error("Waited in vain for " + what);
        std::this_thread::sleep_for(kPollPause);
    }
}

void Program::resize(QSize pixels) const {
    xdotool(QString("search --onlyvisible --name ZelReader windowsize %1 %2").arg(pixels.width()).arg(pixels.height()));
}

void Program::click(QPoint at) const {
    xdotool(moveTo(at) + " mousedown 1 mouseup 1");
}

void Program::swipe(QPoint from, QPoint to) const {
    xdotool(moveTo(from) + " mousedown 1 " + moveTo(to) + " mouseup 1");
}

QImage screenRow(QPoint middle) {
    // Grabs 16 pixels of a single row: for x = 100, those from 92 to 107.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, middle.x() - kRowReach, middle.y(), 2 * kRowReach, 1)
        .toImage();
}

}  // namespace zel::bench
