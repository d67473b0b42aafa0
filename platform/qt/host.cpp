/*
 * Assembles the platform from Qt's services and settles where its files live.
 */
#include "platform/qt/host.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/qt/convert.h"

namespace zel::qt {
namespace {

Path standard(QStandardPaths::StandardLocation location) {
    return toPath(QStandardPaths::writableLocation(location));
}

void logToStandardError(const std::string& line) {
    // The newline is joined on first, so that the line goes out in one piece and mixes less with
    // those of other threads.
    std::cerr << line + '\n';
}

}  // namespace

Folders standardFolders(const std::string& name) {
    return {.documents = standard(QStandardPaths::GenericDataLocation) / name / "documents",
            .resources = toPath(QCoreApplication::applicationDirPath()) / "resources",
            .temporary = standard(QStandardPaths::GenericCacheLocation) / name};
}

Path configurationFolder(const std::string& name) {
    return standard(QStandardPaths::GenericConfigLocation) / name;
}

void tuneAllocator() {
#ifdef __GLIBC__
    // Left alone, the threshold rises to the size of a page, and each thread then hoards the pages it has freed.
    constexpr int kReturnedAtOnce = 256 << 10;  // bytes
    // Setting the threshold also stops glibc from adjusting it. Larger blocks then get a mapping
    // of their own, which goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, kReturnedAtOnce);
#endif
}

// Members are built in the order of their declaration, so fonts and pictures exist before platform
// receives them, and they outlive it.
Host::Host(QtDevice& device, Http& http, const Files& files, const Folders& folders)
    : device(device),
      pictures(folders.resources),
      platform({device, http, files, fonts, pictures, folders, logToStandardError}, Orientation::Portrait) {}

}  // namespace zel::qt
