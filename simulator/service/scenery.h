// The pictures of the sample books, for their covers and their illustrations.
#pragma once

#include <cstdint>

class QPainter;

namespace zel::sim {

enum class Scenery { Lighthouse, Orchard, Rooftops, Mountains, PaperBoat };

/// A scenery fills this canvas and keeps the part above kSkyHeight clear for a title.
constexpr double kCanvasWidth = 1000;
constexpr double kCanvasHeight = 1300;
constexpr double kSkyHeight = 560;

/// Colours as 0xRRGGBB.
struct Inks {
    std::uint32_t onSky;
    std::uint32_t onPaper;
};

Inks inksOf(Scenery scenery);

/// Each seed gives another view of the same place.
void paintScenery(QPainter& painter, Scenery scenery, int seed);

}  // namespace zel::sim
