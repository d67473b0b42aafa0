// What the executables share: the app's life in a window.
#pragma once

#include <functional>

#include "platform/qt/host.h"
#include "platform/qt/window.h"
#include "shell/settings.h"

namespace zel {

/// Runs `body` under a QApplication that sees no command line. An exception becomes a message and a failing status.
int withApplication(char* program, const std::function<int()>& body);

/// Starts the app, shows the window and returns the exit status when either is closed.
int run(qt::Host& host, qt::Window& window, Settings settings);

}  // namespace zel
