#include "platform/qt/pixel_store.h"

#include <algorithm>

namespace zel::qt {
namespace {

// Apart, or each page that is decoded would push out every cover and thumbnail.
constexpr qsizetype kSpareSourceBytes = 9 << 20;  // large images at full resolution: one colour page
constexpr qsizetype kSpareCopyBytes = 8 << 20;
constexpr qsizetype kLargeImageBytes = 1 << 20;

bool isLargeSource(const QtPicture& picture, const QtPicture::Copy& copy) {
    return copy.image.size() == picture.pixels && copy.image.sizeInBytes() > kLargeImageBytes;
}

/// The copy that lets the picture come on screen without a blank frame: the one last used, a reduced one if it can.
const QtPicture::Copy* readyCopy(const QtPicture& picture) {
    const auto found = std::ranges::max_element(picture.copies, {}, [&](const QtPicture::Copy& copy) {
        return std::pair(!isLargeSource(picture, copy), copy.lastUse);
    });
    return found == picture.copies.end() ? nullptr : &*found;
}

void dropOldest(std::vector<QtPicture::Copy*>& spare, qsizetype budget) {
    std::ranges::sort(spare, std::greater(), &QtPicture::Copy::lastUse);
    for (QtPicture::Copy* copy : spare) {
        budget -= copy->image.sizeInBytes();
        if (budget < 0) copy->image = {};
    }
}

}  // namespace

void PixelStore::trim(std::uint64_t scene) {
    std::vector<QtPicture::Copy*> sources;
    std::vector<QtPicture::Copy*> others;
    for (const auto& picture : pictures_) {
        const bool held = picture.use_count() > 1;
        const auto* ready = held && (picture->wantedAhead || picture->artwork) ? readyCopy(*picture) : nullptr;
        for (QtPicture::Copy& copy : picture->copies) {
            if (copy.lastUse == scene || &copy == ready) continue;
            (isLargeSource(*picture, copy) ? sources : others).push_back(&copy);
        }
    }
    dropOldest(sources, kSpareSourceBytes);
    dropOldest(others, kSpareCopyBytes);

    std::erase_if(pictures_, [](const auto& picture) {
        std::erase_if(picture->copies, [](const QtPicture::Copy& copy) { return copy.image.isNull(); });
        return picture->copies.empty() && !picture->busy;
    });
}

qsizetype PixelStore::bytes() const {
    qsizetype sum = 0;
    for (const auto& picture : pictures_) {
        for (const QtPicture::Copy& copy : picture->copies) sum += copy.image.sizeInBytes();
    }
    return sum;
}

}  // namespace zel::qt
