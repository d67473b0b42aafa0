// Other programs, and waiting for what they do.
#pragma once

#include <QProcess>
#include <functional>
#include <string>

namespace zel::desktop {

/// Returns as soon as `holds` does. Throws if that takes longer than even a badly overloaded machine would.
void waitUntil(const std::string& what, const std::function<bool()>& holds);

/// A program that does not outlive this object, nor the thread that started it. Its errors go to ours.
class Process {
public:
    /// Throws if it cannot be started.
    Process(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Process();

    qint64 id() const { return process_.processId(); }
    bool running();
    /// Waits for the next line of its output.
    QString readLine();
    /// Waits for its end, and throws unless that is a success.
    void finish();
    /// Gives it no chance to tidy up.
    void kill();

private:
    QProcess process_;
};

}  // namespace zel::desktop
