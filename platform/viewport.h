// The logical screen: a content area of 960 x 1280 units (1280 x 960 in landscape), letterboxed on the device.
// Where the device is wider or taller, the margin has coordinates too: the origin is negative there.
#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace zel {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

constexpr bool isLandscape(Orientation o) {
    return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
}

/// Lying on a table says nothing about how the screen is turned.
constexpr bool isFlat(Orientation o) {
    return o == Orientation::FaceUp || o == Orientation::FaceDown;
}

inline constexpr Size kPortraitContent{960, 1280};

struct Viewport {
    double halfW = kPortraitContent.width / 2;
    double halfH = kPortraitContent.height / 2;
    double scrOrgx = 0;
    double scrOrgy = 0;
    double statusbarHeight = 0;

    /// For a screen of `pixels`, as it is turned now.
    static constexpr Viewport letterbox(Size pixels, double statusBarPixels) {
        const Size content =
            pixels.width > pixels.height ? Size{kPortraitContent.height, kPortraitContent.width} : kPortraitContent;
        const double unitsPerPixel = std::max(content.width / pixels.width, content.height / pixels.height);
        return {.halfW = content.width / 2,
                .halfH = content.height / 2,
                .scrOrgx = (content.width - pixels.width * unitsPerPixel) / 2,
                .scrOrgy = (content.height - pixels.height * unitsPerPixel) / 2,
                .statusbarHeight = statusBarPixels * unitsPerPixel};
    }

    constexpr bool landscape() const { return halfW > halfH; }
    constexpr double centerX() const { return halfW; }
    constexpr double centerY() const { return halfH; }
    constexpr Point center() const { return {centerX(), centerY()}; }
    constexpr Size content() const { return {2 * halfW, 2 * halfH}; }

    // The whole screen, margins included.
    constexpr double left() const { return scrOrgx; }
    constexpr double top() const { return scrOrgy; }
    constexpr double right() const { return 2 * halfW - scrOrgx; }
    constexpr double bottom() const { return 2 * halfH - scrOrgy; }
    constexpr double width() const { return right() - left(); }
    constexpr double height() const { return bottom() - top(); }
    constexpr Rect screen() const { return {left(), top(), right(), bottom()}; }

    constexpr double belowStatusBar() const { return scrOrgy + statusbarHeight; }
};

}  // namespace zel
