// Keeps pictures' pixels in memory, also for a while after the last node has let go of them.
//
// What is on screen stays, and so does one copy of each page and artwork that somebody holds. All else is spare,
// and goes, least recently used first, when it exceeds a budget.
#pragma once

#include <memory>
#include <unordered_set>

#include "platform/qt/picture.h"

namespace zel::qt {

class PixelStore {
public:
    void add(std::shared_ptr<QtPicture> picture) { pictures_.insert(std::move(picture)); }
    /// Copies last used in `scene` are those on screen.
    void trim(std::uint64_t scene);
    qsizetype bytes() const;

private:
    std::unordered_set<std::shared_ptr<QtPicture>> pictures_;
};

}  // namespace zel::qt
