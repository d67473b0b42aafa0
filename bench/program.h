// One of our executables in a process of its own, worked from outside through the X server and watched through /proc.
// The display must have no window manager, so that a window opens at its top left corner.
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <functional>

#include "bench/home.h"
#include "bench/measure.h"

namespace zel::bench {

class Program {
public:
    /// `name` lies beside this executable.
    Program(const QString& name, const QStringList& arguments, const Home& home);
    ~Program();

    double timeSinceStart() const { return started_.ms(); }
    double peakMemoryMiB() const;
    double processorTime() const;
    /// How often the main thread has given up the processor to wait: each time, something woke it again.
    long long mainThreadWakeUps() const;

    /// Throws if the program ends first, or if `done` does not come true in good time.
    void waitUntil(const std::string& what, const std::function<bool()>& done);

    void resize(QSize pixels) const;
    void click(QPoint at) const;
    void swipe(QPoint from, QPoint to) const;

private:
    Stopwatch started_;
    QProcess process_;
};

/// A few pixels to either side of `middle`.
QImage screenRow(QPoint middle);

}  // namespace zel::bench
