/*
 * Tells for each operating system what the device is, keeps its screen on and has the font
 * settings read early. The helpers wrap the calls into Java, Objective-C or D-Bus, and the
 * preprocessor picks one set of them. Android has to be tested before Linux, since Qt defines
 * Q_OS_LINUX there as well. Where the screen can be held on, that takes a pair of calls: the first
 * is made at once, the second by the function that is returned.
 */
#include "platform/qt/system.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#if defined(Q_OS_ANDROID)
#include <QJniObject>
#elif defined(Q_OS_IOS)
#include <CoreGraphics/CGGeometry.h>
#include <objc/message.h>
#include <objc/runtime.h>
#elif defined(Q_OS_LINUX)
#include <dlfcn.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#endif

namespace zel::qt {
namespace {

constexpr int kDeviceIDLength = 32;

/// Hexadecimal, so that the scrambler knows every symbol, and hashed, so that the system's own id stays private.
std::string deviceID(const QByteArray& systemID) {
    // Another prefix would give every device a new id. Of the 64 digits 32 are kept, which is 128
    // bits.
    const QByteArray hash = QCryptographicHash::hash("zelreader" + systemID, QCryptographicHash::Sha256);
    return hash.toHex().left(kDeviceIDLength).toStdString();
}

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
DeviceFacts handheld(PlatformName name, const QString& model, const QString& systemID, double statusBarPixels) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const double ratio = screen.devicePixelRatio();
    // Qt gives size and density in device-independent pixels, so both are multiplied by the ratio:
    // 360 x 800 at a ratio of 3 is 1080 x 2400.
    const QSizeF pixels = QSizeF(screen.size()) * ratio;
    // The shorter side counts as the width, so a device held sideways reports the same pixels as
    // one held upright.
    return {.platformName = name,
            .model = model.toStdString(),
            .deviceID = deviceID(systemID.toUtf8()),
            .pixels = {std::min(pixels.width(), pixels.height()), std::max(pixels.width(), pixels.height())},
            .xDpi = screen.physicalDotsPerInchX() * ratio,
            .yDpi = screen.physicalDotsPerInchY() * ratio,
            .statusBarPixels = statusBarPixels};
}
#endif

#if defined(Q_OS_ANDROID)
QJniObject activity() {
    return QNativeInterface::QAndroidApplication::context();
}

void changeScreenOnFlag(const char* method) {
    constexpr jint kKeepScreenOn = 0x80;
    // A window's flags may be changed only on Android's main thread, which is not the one that Qt
    // runs on. The job may run after this function has returned, so the method's name must be a
    // string that lasts, as a literal does.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([method] {
        activity()
            .callObjectMethod("getWindow", "()Landroid/view/Window;")
            .callMethod<void>(method, "(I)V", kKeepScreenOn);
    });
}
#elif defined(Q_OS_IOS)
template <class Result = id, class... Arguments>
Result send(void* receiver, const char* selector, Arguments... arguments) {
    // objc_msgSend must be called through a pointer with the method's own signature, or arguments
    // and result may be passed in the wrong places. The compiler cannot check this, so the types
    // at each call have to match the Objective-C method.
    const auto call = reinterpret_cast<Result (*)(void*, SEL, Arguments...)>(objc_msgSend);
    return call(receiver, sel_registerName(selector), arguments...);
}

id application() {
    return send(objc_getClass("UIApplication"), "sharedApplication");
}
#elif defined(Q_OS_LINUX)
QDBusPendingCall askScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    // Does not wait for the reply; who needs it reads it from the pending call.
    return QDBusConnection::sessionBus().asyncCall(message);
}
#endif

}  // namespace

DeviceFacts systemFacts() {
#if defined(Q_OS_ANDROID)
    const auto resolver = activity().callObjectMethod("getContentResolver", "()Landroid/content/ContentResolver;");
    const auto androidID =
        QJniObject::callStaticObjectMethod("android/provider/Settings$Secure", "getString",
                                           "(Landroid/content/ContentResolver;Ljava/lang/String;)Ljava/lang/String;",
                                           resolver.object(), QJniObject::fromString("android_id").object());
    const auto model = QJniObject::getStaticObjectField<jstring>("android/os/Build", "MODEL");
    // Qt lays the window out below Android's status bar.
    return handheld(PlatformName::Android, model.toString(), androidID.toString(), 0);
#elif defined(Q_OS_IOS)
    const auto text = [](id string) { return QString::fromUtf8(send<const char*>(string, "UTF8String")); };
    const id device = send(objc_getClass("UIDevice"), "currentDevice");
    // In points: 20 of them at a ratio of 2 become 40 pixels below.
    const double statusBar = send<CGRect>(application(), "statusBarFrame").size.height;
    return handheld(PlatformName::IOS, text(send(device, "model")),
                    text(send(send(device, "identifierForVendor"), "UUIDString")),
                    statusBar * QGuiApplication::primaryScreen()->devicePixelRatio());
#else
    const QByteArray machine = QSysInfo::machineUniqueId();
    // Without a machine id the host name is hashed instead, and then renaming the computer changes
    // the device's id.
    return {.model = "Desktop",
            .deviceID = deviceID(machine.isEmpty() ? QSysInfo::machineHostName().toUtf8() : machine)};
#endif
}

std::function<void()> holdScreenOn() {
#if defined(Q_OS_ANDROID)
    changeScreenOnFlag("addFlags");
    return [] { changeScreenOnFlag("clearFlags"); };
#elif defined(Q_OS_IOS)
    send<void>(application(), "setIdleTimerDisabled:", true);
    return [] { send<void>(application(), "setIdleTimerDisabled:", false); };
#elif defined(Q_OS_LINUX)
    // Inhibit is sent here, while the function is being made, and not when it is called.
    return [asked = askScreenSaver("Inhibit", {"ZelReader", "A book is open or being downloaded"})] {
        // The reply may still be on its way at the time of release, so UnInhibit waits for the
        // cookie that it has to hand back. If Inhibit failed there is no cookie, and nothing to
        // undo.
        auto* watcher = new QDBusPendingCallWatcher(asked, qApp);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher] {
            const QDBusPendingReply<uint> cookie = *watcher;
            if (cookie.isValid()) askScreenSaver("UnInhibit", {cookie.value()});
            watcher->deleteLater();
        });
    };
#else
    return [] {};
#endif
}

// The lookup finds FcInit only if Fontconfig is already loaded into the process; otherwise this
// does nothing.
void readFontSettings() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Qt makes the same call at its first text, and then finds the work done. Not through QLibrary: Qt takes the
    // first thread that uses it for the main one.
    if (const auto init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit"))) init();
#endif
}

}  // namespace zel::qt
