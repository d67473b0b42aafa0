/*
 * Sets up the settings, the device, the network, the host and the window in the order in which
 * each needs the ones before it, all within the QApplication's lifetime, then gives them to the
 * shared run function.
 */
#include "app/run.h"
#include "platform/qt/http.h"

int main(int /*argc*/, char** argv) {
    using namespace zel;
    constexpr const char* kName = "zelreader";
    constexpr QSize kWindowSize{720, 960};

    return withApplication(argv[0], [&] {
        const Files files;
        const Folders folders = qt::standardFolders(kName);
        Settings settings =
            loadSettings(files, folders.resources / "settings.json", qt::configurationFolder(kName) / "settings.json");

        qt::QtDevice device;
        qt::QtHttp http(files);
        qt::Host host(device, http, files, folders);
        qt::Window window(host.platform, host.pictures);
        window.resizeWithinDesktop(kWindowSize);
        return run(host, window, std::move(settings));
    });
}
