/*
 * Runs the built app against a service in this process and watches its screen. The constructor
 * writes a settings file that points the app at the service's socket, and launch() then starts the
 * app with its XDG folders inside the temporary home, where it finds that file. The waits poll,
 * taking a new look at the app or its screen each time.
 */
#include "tests/desktop/desktop.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "shell/settings.h"

namespace zel::desktop {
namespace {

sim::Cipher shippedCipher() {
    const Settings settings = loadSettings(Files(), ZEL_BUILD "/resources/settings.json");
    return {settings.gKeyList, {settings.gValueList1, settings.gValueList2, settings.gValueList3}};
}

WallTime wallClock() {
    return std::chrono::time_point_cast<WallTime::duration>(std::chrono::system_clock::now());
}

// QRect's bottom and right are inclusive, so a rectangle made of one point twice covers exactly
// one pixel.
bool filledWith(const QImage& screen, const QRect& area, QColor color) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (screen.pixel(x, y) != color.rgb()) return false;
        }
    }
    return true;
}

}  // namespace

// The app is the last member, so it is destroyed first, while its home, the server and the display
// still exist.
Desktop::Desktop() : service(shippedCipher(), wallClock) {
    writeSettings();
}

void Desktop::writeSettings() const {
    const std::string root = server_.root();
    std::filesystem::create_directories(home_ / "config/zelreader");
    // The stream is a temporary, so the file is complete and closed when this statement ends.
    std::ofstream(home_ / "config/zelreader/settings.json")
        << nlohmann::json{{"licenceServer", root}, {"portalServer", root}, {"helpServer", root}};
}

void Desktop::launch() {
    QProcessEnvironment environment = display.environment();
    environment.insert("XDG_DATA_HOME", (home_ / "data").c_str());
    environment.insert("XDG_CACHE_HOME", (home_ / "cache").c_str());
    environment.insert("XDG_CONFIG_HOME", (home_ / "config").c_str());
    environment.insert("XDG_RUNTIME_DIR", home_.path().c_str());
    environment.insert("no_proxy", "127.0.0.1");
    // emplace destroys the earlier Process first, which ends that run before the new one opens the
    // same files.
    app_.emplace(ZEL_BUILD "/zelreader", QStringList(), environment);
}

void Desktop::waitFor(const std::string& what, const std::function<bool()>& holds) {
    waitUntil(what, [&] {
        // This is checked before the condition, so a crash is reported at once and not after the
        // full wait.
        if (!app().running()) throw std::runtime_error("the app ended before " + what);
        return holds();
    });
}

void Desktop::waitForColor(const std::string& what, const QRect& area, QColor color) {
    waitFor(what, [&] { return filledWith(display.grab(), area, color); });
}

}  // namespace zel::desktop
