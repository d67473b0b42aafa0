/*
 * Chooses among the copies of a picture's pixels and takes the stamp by which a replaced file is
 * told apart. imageFor and markUsed share the rule in bestCopy, so the copy marked is the one
 * painted.
 */
#include "platform/qt/picture.h"

#include <sys/stat.h>

#include <algorithm>
#include <tuple>

namespace zel::qt {
namespace {

auto bestCopy(auto& copies, QSize size) {
    return std::ranges::min_element(copies, {}, [size](const QtPicture::Copy& copy) {
        const QSize own = copy.image.size();
        const bool tooSmall = own.width() < size.width() || own.height() < size.height();
        const int area = own.width() * own.height();
        // Tuples compare from the left, so a copy that is large enough beats one that is not. For
        // 100 by 100, square copies of 50, 200 and 400 give (true, -2500), (false, 40000) and
        // (false, 160000), and 200 wins.
        return std::tuple(tooSmall, tooSmall ? -area : area);
    });
}

}  // namespace

std::optional<FileStamp> FileStamp::of(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::error_code ignored;
    return FileStamp{status.st_ino, status.st_size, std::filesystem::last_write_time(file, ignored)};
}

const QImage& QtPicture::imageFor(QSize size) const {
    return copies.empty() ? standIn : bestCopy(copies, size)->image;
}

void QtPicture::markUsed(QSize size, std::uint64_t scene) {
    if (!copies.empty()) bestCopy(copies, size)->lastUse = scene;
}

QImage QtPicture::copyOf(QSize size) const {
    const auto found = std::ranges::find(copies, size, [](const Copy& copy) { return copy.image.size(); });
    return found == copies.end() ? QImage() : found->image;
}

void QtPicture::keep(const QImage& image, std::uint64_t scene) {
    if (copyOf(image.size()).isNull()) copies.push_back({image, scene});
}

}  // namespace zel::qt
