#include "platform/display_list.h"

#include <algorithm>

namespace zel {

Rect Shape::extent() const {
    double outline = 0;
    if (const auto* box = std::get_if<BoxLook>(&look)) outline = box->strokeWidth;
    if (const auto* line = std::get_if<LineLook>(&look)) outline = line->width;
    return quad.bounds().grown(outline).intersected(clip);
}

Rect damage(const DisplayList& before, const DisplayList& after) {
    // What the lists share at the back and at the front looks the same; all between may not.
    const auto [oldFirst, newFirst] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    const auto [oldLast, newLast] = std::mismatch(before.rbegin(), std::make_reverse_iterator(oldFirst), after.rbegin(),
                                                  std::make_reverse_iterator(newFirst));
    Rect damaged;
    const auto add = [&](const Shape& shape) { damaged = damaged.united(shape.extent()); };
    std::for_each(oldFirst, oldLast.base(), add);
    std::for_each(newFirst, newLast.base(), add);
    return damaged;
}

}  // namespace zel
