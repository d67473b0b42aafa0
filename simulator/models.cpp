/*
 * Builds the list of devices through one helper, so that entries differ in platform, name, pixels,
 * density and status bar alone.
 */
#include "simulator/models.h"

namespace zel::sim {

std::vector<Model> models() {
    // One id for all, as they share their documents and so their loans.
    const auto facts = [](PlatformName system, const char* model, Size pixels, double dpi, double statusBarPixels) {
        return DeviceFacts{system, model, "simulator-0001", pixels, dpi, dpi, statusBarPixels};
    };
    // The order counts: Options takes the front entry as its default, and usage() prints the list
    // as it stands.
    return {
        {"android-phone", "5 inches, taller than the content",
         facts(PlatformName::Android, "Phone", {1080, 1920}, 420, 63)},
        {"android-tablet", "7 inches", facts(PlatformName::Android, "Tablet", {1200, 1920}, 320, 48)},
        {"iphone", "4.7 inches", facts(PlatformName::IOS, "iPhone", {750, 1334}, 326, 40)},
        {"ipad", "9.7 inches, just the content's shape", facts(PlatformName::IOS, "iPad", {1536, 2048}, 264, 40)},
    };
}

}  // namespace zel::sim
