// One image file as it was when it was loaded, and the copies of its pixels that are in memory now.
// It belongs to the event loop's thread. QtPictures decides which copies there are; the painter only reads them.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/media.h"

namespace zel::qt {

/// Tells a file from the one that replaced it.
struct FileStamp {
    std::uint64_t inode = 0;
    std::int64_t bytes = 0;
    std::filesystem::file_time_type written;

    /// Nothing unless it is a regular file.
    static std::optional<FileStamp> of(const std::filesystem::path& file);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class QtPicture : public Picture {
public:
    struct Copy {
        QImage image;
        std::uint64_t lastUse = 0;  ///< on the loader's count of scenes
    };

    QtPicture(std::filesystem::path file, FileStamp stamp, QSize pixels, bool artwork)
        : stamp(stamp), pixels(pixels), artwork(artwork), file_(std::move(file)) {}

    const std::filesystem::path& path() const override { return file_; }
    Size size() const override { return {static_cast<double>(pixels.width()), static_cast<double>(pixels.height())}; }

    /// What to paint at `size`: a copy of that size, else the least that is larger, else the largest. May be null.
    const QImage& imageFor(QSize size) const;
    /// Notes that imageFor(size) is on screen.
    void markUsed(QSize size, std::uint64_t scene);
    /// Null unless there is a copy of just that size.
    QImage copyOf(QSize size) const;
    void keep(const QImage& image, std::uint64_t scene);

    const FileStamp stamp;
    const QSize pixels;
    /// One of the app's own pictures, which unlike a page has no paper beneath it.
    const bool artwork;

    std::vector<Copy> copies;
    /// Pixels of the file that this one replaced, shown until its own are there.
    QImage standIn;
    bool wantedAhead = false;
    bool busy = false;
    bool damaged = false;

private:
    std::filesystem::path file_;
};

}  // namespace zel::qt
