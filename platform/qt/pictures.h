// The image loader: sizes at once, pixels from worker threads, what is on screen first.
//
// Full resolution is too large to keep for every page, so a picture mostly lives as an area-filtered copy of just
// its size on the screen. A page that is decoded ahead gets the size that it will be shown at. Nothing starts before
// the next frame, so dropping pictures and loading them again in one call costs nothing.
#pragma once

#include <QThreadPool>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <unordered_map>

#include "platform/qt/picture.h"
#include "platform/qt/pixel_store.h"

namespace zel::qt {

/// A picture on the screen.
struct Showing {
    std::shared_ptr<QtPicture> picture;
    QSize size;           ///< in device pixels
    bool upright = true;  ///< neither in perspective nor mirrored
};

class QtPictures : public Pictures {
public:
    /// Files under `artworkFolder` are the app's own: small ones are decoded on the spot, and none shows as paper.
    explicit QtPictures(std::filesystem::path artworkFolder = {});
    ~QtPictures() override;

    std::shared_ptr<const Picture> load(const std::filesystem::path& file, Decode decode) override;

    /// Says what is on a screen of `screen` pixels from now on.
    void show(std::vector<Showing> scene, QSize screen);
    /// Called when a picture has got better pixels, so that it is painted again.
    std::function<void(const Picture&)> onPixels;
    /// Asked at what size a picture that is not on screen yet would be shown, if that is known.
    std::function<std::optional<QSize>(const Picture&)> sizeInWaiting;

    /// Blocks until all that was asked for is decoded, sharp and delivered.
    void waitUntilDecoded();

    /// How often each file was decoded, from the first call on.
    const std::map<std::filesystem::path, int>& decodeCounts();
    qsizetype bytesHeld() const { return store_.bytes(); }

private:
    struct Want {
        std::shared_ptr<QtPicture> picture;
        QSize size;
        friend bool operator==(const Want&, const Want&) = default;
    };
    struct Pixels {
        QImage source;
        QImage fitted;
        bool decoded = false;
    };

    static Pixels render(const QtPicture& picture, QImage source, QSize size);

    std::shared_ptr<QtPicture> find(const std::filesystem::path& file);
    bool decodeSmallArtwork();
    void plan();
    QSize restingSize(const QtPicture& picture, QSize shown) const;
    QSize likelySize(const QtPicture& picture) const;
    void sharpen();
    std::optional<Want> nextJob();
    void startJobs();
    void keep(const std::shared_ptr<QtPicture>& picture, const Pixels& pixels);
    void finishJob(const std::shared_ptr<QtPicture>& picture, const Pixels& pixels);

    std::filesystem::path artworkFolder_;
    std::unordered_map<std::string, std::weak_ptr<QtPicture>> known_;
    std::size_t pruneKnownAt_ = 0;
    PixelStore store_;
    std::optional<std::map<std::filesystem::path, int>> decodeCounts_;

    QSize screen_{720, 960};
    std::uint64_t scene_ = 1;
    std::vector<Showing> shown_;
    std::vector<Want> urgent_;   ///< shown blank or far too coarse
    std::vector<Want> unsharp_;  ///< shown from a copy of another size, which will do while that size is changing
    bool atRest_ = false;
    std::deque<std::weak_ptr<QtPicture>> ahead_;

    qint64 pixelsInWork_ = 0;  ///< of the sources of all jobs that are running or queued
    QTimer restTimer_;
    QTimer startTimer_;
    QObject inbox_;
    QThreadPool workers_;
};

}  // namespace zel::qt
