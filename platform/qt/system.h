// What Qt has no portable word for: one version for each operating system.
#pragma once

#include <functional>

#include "platform/device.h"

namespace zel::qt {

/// A desktop counts as a screen of 3 : 4 without a status bar, whatever its window's shape.
DeviceFacts systemFacts();

/// Keeps the screen on, where the system offers that, until the answer is called.
std::function<void()> holdScreenOn();

/// Reads the system's font settings, where that is slow. It needs no QGuiApplication, and any thread may call it.
void readFontSettings();

}  // namespace zel::qt
