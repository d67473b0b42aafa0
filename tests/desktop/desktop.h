// The real zelreader executable on a display of its own, with a home of its own and the stand-in service on a socket.
//
// All of it runs in real time: after any input, wait for what should come of it.
#pragma once

#include <optional>

#include "simulator/service/lending_service.h"
#include "simulator/service/server.h"
#include "tests/desktop/display.h"

namespace zel::desktop {

class Desktop {
public:
    /// Of the app's window when it opens.
    static constexpr QSize kWindowSize{720, 960};

    Desktop();

    /// Starts the app, ending an earlier run. Its files stay from one run to the next.
    void launch();
    Process& app() { return app_.value(); }
    std::filesystem::path documents() const { return home_ / "data/zelreader/documents"; }

    /// Like waitUntil, but it also throws as soon as the app has ended.
    void waitFor(const std::string& what, const std::function<bool()>& holds);
    /// Waits until all of `area` has just this colour.
    void waitForColor(const std::string& what, const QRect& area, QColor color);

    Display display;
    sim::LendingService service;

private:
    void writeSettings() const;

    sim::Server server_{service};
    test::TempFolder home_;
    std::optional<Process> app_;
};

}  // namespace zel::desktop
