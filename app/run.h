// What the executables share: the app's life in a window.
#pragma once

#include <functional>

#include "platform/qt/host.h"
#include "platform/qt/window.h"
#include "shell/shell.h"

namespace zel {

/// Runs `body` under a QApplication that sees no command line. An exception becomes a message and a failing status.
int withApplication(char* program, const std::function<int()>& body);

/// Starts the app, shows the window and returns the exit status when either is closed.
/// If there is a `start`, it shows the first screen, in place of the start event.
int run(qt::Host& host, qt::Window& window, Settings settings, const std::function<void(Shell&)>& start = {});

}  // namespace zel
