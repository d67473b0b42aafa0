/*
 * Starts child programs and waits for them by polling, as no Qt event loop runs here. Each look at
 * a child goes through running(), which also lets QProcess take in its output and its exit.
 * readLine() and finish() build on that and on waitUntil(), so a stuck child ends in an exception.
 */
#include "tests/desktop/process.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <csignal>
#include <thread>

namespace zel::desktop {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 90s;
constexpr auto kPollInterval = 15ms;

}  // namespace

void waitUntil(const std::string& what, const std::function<bool()>& holds) {
    const QDeadlineTimer deadline(kPatience);
    // The condition is tested before the deadline, so one that comes true during the last sleep
    // still counts.
    while (!holds()) {
        if (deadline.hasExpired()) throw std::runtime_error("gave up waiting for " + what);
        std::this_thread::sleep_for(kPollInterval);
    }
}

Process::Process(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // This runs in the child before the program is loaded, and the setting survives that step. The
    // signal comes when the starting thread ends, even if the process lives on.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(program, arguments);
    if (!process_.waitForStarted(-1)) throw std::runtime_error("cannot start " + program.toStdString());
}

Process::~Process() {
    process_.terminate();
    // If the program ignores the request for as long as this waits, QProcess's own destructor
    // kills it.
    process_.waitForFinished();
}

bool Process::running() {
    process_.waitForFinished(0);  // without an event loop, nothing else notices its end
    return process_.state() == QProcess::Running;
}

QString Process::readLine() {
    const std::string program = process_.program().toStdString();
    waitUntil("a line from " + program, [this] { return !running() || process_.canReadLine(); });
    // Asked again, because a program may print its line and end at once; that line is still
    // returned.
    if (!process_.canReadLine()) throw std::runtime_error(program + " ended without a word");
    return process_.readLine().trimmed();
}

void Process::finish() {
    const std::string command = (process_.program() + ' ' + process_.arguments().join(' ')).toStdString();
    waitUntil(command, [this] { return !running(); });
    // The exit code means nothing after a crash, so the exit status is looked at first.
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
        throw std::runtime_error(command + " failed");
}

void Process::kill() {
    process_.kill();
    process_.waitForFinished();
}

}  // namespace zel::desktop
