// The platform on Qt's services, for a window to show. It needs a QApplication.
#pragma once

#include "platform/platform.h"
#include "platform/qt/device.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"

namespace zel::qt {

/// Documents under the user's data directory and temporary files under the cache directory, each in a folder
/// called `name`; resources beside the executable.
Folders standardFolders(const std::string& name);

/// The folder called `name` in the user's configuration directory.
Path configurationFolder(const std::string& name);

/// Prepares the process for page images, which are large and come and go. Call it first of all.
void tuneAllocator();

struct Host {
    Host(QtDevice& device, Http& http, const Files& files, const Folders& folders);

    QtDevice& device;
    QtFonts fonts;
    QtPictures pictures;
    Platform platform;
};

}  // namespace zel::qt
