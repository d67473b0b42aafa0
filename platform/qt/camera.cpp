/*
 * Resolves the camera module's entry at run time, so that a missing module costs only a logged
 * warning and a null camera.
 */
#include "platform/qt/camera.h"

#include <QCoreApplication>
#include <QLibrary>

namespace zel::qt {

std::unique_ptr<Camera> openSystemCamera() {
    QLibrary module(QCoreApplication::applicationDirPath() + "/libzelreader-camera");
    const auto open = reinterpret_cast<decltype(&zelOpenCamera)>(module.resolve("zelOpenCamera"));
    if (!open) qWarning("%s", qPrintable(module.errorString()));
    return std::unique_ptr<Camera>(open ? open() : nullptr);
}

}  // namespace zel::qt
