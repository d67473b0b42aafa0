// Sets a sample book's pages: cover, imprint, title page, contents and running text.
//
// A page depends on nothing but its manuscript and its number, so pages may be drawn in any order, on any thread.
#pragma once

#include "simulator/service/lending_service.h"
#include "simulator/service/prose.h"
#include "simulator/service/scenery.h"

class QImage;

namespace zel::sim {

struct Manuscript {
    /// The first chapter, if there are any, begins on page 5, after the contents.
    Book book;
    /// The title as the cover shows it, with its line breaks.
    std::string displayTitle;
    std::string subtitle;
    Scenery scenery = Scenery::Lighthouse;
    const Prose* prose = &englishProse();
};

/// Page n, from 1, at 1275 x 1650 pixels.
QImage drawPage(const Manuscript& manuscript, int n);

}  // namespace zel::sim
