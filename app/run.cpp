/*
 * Wraps a program in a QApplication and runs the app in its event loop: the first function
 * supplies the application and turns exceptions into a status, and the second is meant to be
 * called within it.
 */
#include "app/run.h"

#include <QApplication>
#include <iostream>
#include <thread>

#include "app/app.h"

namespace zel {

int withApplication(char* program, const std::function<int()>& body) {
    qt::tuneAllocator();
    int count = 1;
    std::array<char*, 2> arguments{program, nullptr};
    std::jthread fontSettings(qt::readFontSettings);  // while Qt connects to the display
    const QApplication application(count, arguments.data());
    fontSettings.join();
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

int run(qt::Host& host, qt::Window& window, Settings settings, const std::function<void(Shell&)>& start) {
    host.device.setWindow(window);
    App app(host.platform, std::move(settings));
    start ? start(app.shell) : host.platform.reportSystemEvent({SystemEvent::Type::Start});
    window.start();
    window.show();
    window.activateWindow();

    const int status = QApplication::exec();
    // The app still exists here, as it is destroyed only when this function returns.
    host.platform.reportSystemEvent({SystemEvent::Type::Exit});
    return status;
}

}  // namespace zel
