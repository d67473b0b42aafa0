// Every screen but the readers is a pair of scenes; the landscape one has "_h" after the portrait one's name.
#pragma once

#include <string>

#include "platform/loop.h"

namespace zel {

inline constexpr const char* kBookshelfScene = "scene_bookshelf";
inline constexpr const char* kDownloadScene = "scene_download_number";
inline constexpr const char* kLaunchDownloadScene = "scene_download";
inline constexpr const char* kReaderScene = "hpage";
inline constexpr const char* kTransitScene = "trans";
inline constexpr const char* kOnlineReaderScene = "hpage_online";
inline constexpr const char* kOnlineTransitScene = "trans_online";

inline constexpr Millis kCrossFade = 300ms;

inline std::string twinScene(const std::string& portraitName, bool landscape) {
    return landscape ? portraitName + "_h" : portraitName;
}

inline bool isBookReaderScene(const std::string& name) {
    return name == kReaderScene || name == kTransitScene;
}

inline bool isOnlineReaderScene(const std::string& name) {
    return name == kOnlineReaderScene || name == kOnlineTransitScene;
}

}  // namespace zel
