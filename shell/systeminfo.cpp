/*
 * Rates the screen size, builds looping animations and makes a book's folders, all through the
 * platform object it was given.
 */
#include "shell/systeminfo.h"

#include <cmath>

#include "shell/text.h"

namespace zel {
namespace {

constexpr int kIPhoneSize = 5;
constexpr int kIPadSize = 9;
constexpr int kUnknownSize = 7;

}  // namespace

// iOS goes by the model, Android by the measured diagonal: 1200 x 1600 pixels at 200 dpi are 6 x 8
// inches, which gives 10. Without a usable dpi the answer is kUnknownSize.
int SystemInfo::calculateSize() const {
    const DeviceFacts facts = platform_.device.facts();
    if (facts.platformName == PlatformName::IOS) return facts.model == "iPhone" ? kIPhoneSize : kIPadSize;
    if (facts.platformName != PlatformName::Android || facts.xDpi <= 0 || facts.yDpi <= 0) return kUnknownSize;
    const double diagonal = std::hypot(facts.pixels.width / facts.xDpi, facts.pixels.height / facts.yDpi);
    return diagonal > 0 ? static_cast<int>(std::lround(diagonal)) : kUnknownSize;
}

std::shared_ptr<Animation> SystemInfo::loopOf(const std::string& name, int count) const {
    std::vector<std::shared_ptr<const Picture>> frames;
    for (int n = 1; n <= count; ++n) {
        // Each picture goes in twice, so 12 pictures make 24 frames.
        frames.insert(frames.end(), 2, platform_.artwork("image/loading/" + name + std::to_string(n) + ".png"));
    }
    auto animation = std::make_shared<Animation>(platform_.loop, std::move(frames));
    animation->play();
    return animation;
}

void SystemInfo::createFolder(const std::string& code) const {
    // A code such as ".." would name a folder outside the documents, so nothing is made for it.
    if (!isPlainName(code)) return;
    const Path& documents = platform_.folders.documents;
    platform_.files.makeFolder(documents / code);
    platform_.files.makeFolder(documents / (code + "thumb"));
    platform_.log("create folder path " + (documents / code).string());
}

}  // namespace zel
