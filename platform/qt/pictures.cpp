#include "platform/qt/pictures.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/qt/image_format.h"

namespace zel::qt {
namespace {

constexpr int kWorkers = 2;                         // a spread at once; each holds a whole page while it works
constexpr std::chrono::milliseconds kRestTime{90};  // that a size must last to be worth a copy
constexpr qint64 kSmallArtwork = 256 * 1024;        // pixels that decode in about a millisecond
constexpr qint64 kLargestCopy = 2;                  // screens; beyond that a picture is painted from its source
constexpr double kCoarse = 1.2;                     // times that a copy may be enlarged before it looks blurred

qint64 area(QSize size) {
    return qint64{size.width()} * size.height();
}

}  // namespace

QtPictures::QtPictures(std::filesystem::path artworkFolder) : artworkFolder_(std::move(artworkFolder)) {
    workers_.setMaxThreadCount(kWorkers);
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(kRestTime);
    restTimer_.callOnTimeout([this] { sharpen(); });
    startTimer_.setSingleShot(true);
    startTimer_.callOnTimeout([this] { startJobs(); });
}

QtPictures::~QtPictures() {
    workers_.waitForDone();
}

std::shared_ptr<const Picture> QtPictures::load(const std::filesystem::path& file, Decode decode) {
    auto picture = find(file);
    if (picture && decode == Decode::Ahead) {
        picture->wantedAhead = true;
        std::erase_if(ahead_, [&](const auto& waiting) { return waiting.expired() || waiting.lock() == picture; });
        ahead_.push_back(picture);
        startTimer_.start();
    }
    return picture;
}

std::shared_ptr<QtPicture> QtPictures::find(const std::filesystem::path& file) {
    const auto stamp = FileStamp::of(file);
    if (!stamp) return nullptr;
    if (known_.size() >= pruneKnownAt_) {
        std::erase_if(known_, [](const auto& entry) { return entry.second.expired(); });
        pruneKnownAt_ = 2 * known_.size() + 1;
    }
    std::weak_ptr<QtPicture>& entry = known_[file.native()];
    auto earlier = entry.lock();
    if (earlier && earlier->stamp == *stamp) return earlier;

    const QSize pixels = readImageSize(file);
    if (pixels.isEmpty()) return nullptr;
    const bool artwork = !artworkFolder_.empty() && file.native().starts_with((artworkFolder_ / "").native());
    auto picture = std::make_shared<QtPicture>(file, *stamp, pixels, artwork);
    if (earlier) picture->standIn = earlier->imageFor(likelySize(*earlier));
    entry = picture;
    return picture;
}

void QtPictures::show(const std::vector<Showing>& scene, QSize screen) {
    if (std::exchange(screen_, screen) != screen) pagePixels_ = {};
    ++scene_;
    shown_.clear();
    urgent_.clear();
    std::vector<Want> unsharp;
    bool grown = false;

    for (const Showing& showing : scene) {
        const auto picture =
            std::const_pointer_cast<QtPicture>(std::static_pointer_cast<const QtPicture>(showing.picture));
        const Want want{picture, showing.upright ? restingSize(*picture, showing.size) : likelySize(*picture)};
        const bool blank = picture->copies.empty();
        shown_.push_back({picture, showing.size});

        if (picture->damaged || (!blank && !showing.upright)) {
            // It is as good as it gets.
        } else if (!picture->copyOf(want.size).isNull()) {
            notePageSize(want);
        } else if (blank && picture->artwork && area(picture->pixels) <= kSmallArtwork) {
            keep(picture, render(*picture, {}, want.size));
            grown = true;
        } else if (blank) {
            notePageSize(want);
            urgent_.push_back(want);
        } else {
            const double usable = picture->imageFor(want.size).width() * kCoarse;
            if (usable < std::min(want.size.width(), picture->pixels.width()))
                urgent_.push_back({picture, picture->pixels});
            unsharp.push_back(want);
        }
        picture->markUsed(showing.size, scene_);
    }

    if (unsharp != unsharp_) {
        unsharp_ = std::move(unsharp);
        atRest_ = false;
        restTimer_.start();
    }
    if (grown) store_.trim(scene_);
    startJobs();
}

/// The copy that a picture at rest is painted from.
QSize QtPictures::restingSize(const QtPicture& picture, QSize shown) const {
    const bool fits = area(shown) <= kLargestCopy * area(screen_);
    const bool breaksPrint = 2 * shown.width() < picture.pixels.width() && shown.height() < picture.pixels.height();
    return fits || breaksPrint ? shown : picture.pixels;
}

/// The size at which a picture will probably rest.
QSize QtPictures::likelySize(const QtPicture& picture) const {
    if (picture.pixels == pagePixels_) return pageSize_;
    const QSize fitted = picture.pixels.scaled(screen_, Qt::KeepAspectRatio).expandedTo({1, 1});
    return fitted.boundedTo(picture.pixels);
}

void QtPictures::notePageSize(const Want& want) {
    const bool zoomedIn = area(want.size) > kLargestCopy * area(screen_);
    if (!want.picture->wantedAhead || zoomedIn) return;
    pagePixels_ = want.picture->pixels;
    pageSize_ = want.size;
}

void QtPictures::sharpen() {
    atRest_ = true;
    for (const Want& want : unsharp_) notePageSize(want);
    startJobs();
}

std::optional<QtPictures::Want> QtPictures::nextJob() {
    const auto open = [](const Want& want) {
        return !want.picture->busy && !want.picture->damaged && want.picture->copyOf(want.size).isNull();
    };
    if (const auto want = std::ranges::find_if(urgent_, open); want != urgent_.end()) return *want;
    if (const auto want = std::ranges::find_if(unsharp_, open); atRest_ && want != unsharp_.end()) return *want;
    while (!ahead_.empty()) {
        const auto picture = ahead_.front().lock();
        ahead_.pop_front();
        if (!picture || !picture->copies.empty()) continue;
        if (const Want want{picture, likelySize(*picture)}; open(want)) return want;
    }
    return std::nullopt;
}

void QtPictures::startJobs() {
    while (running_ < kWorkers) {
        const auto job = nextJob();
        if (!job) return;
        std::erase(urgent_, *job);
        ++running_;
        job->picture->busy = true;
        store_.add(job->picture);  // which keeps it alive while it is busy
        workers_.start([this, picture = job->picture.get(), handle = std::weak_ptr(job->picture), size = job->size,
                        source = job->picture->copyOf(job->picture->pixels)] {
            QMetaObject::invokeMethod(
                &inbox_, [this, handle, pixels = render(*picture, source, size)] { finishJob(handle.lock(), pixels); },
                Qt::QueuedConnection);
        });
    }
}

/// Runs on any thread, so it reads only what is constant in `picture`.
QtPictures::Pixels QtPictures::render(const QtPicture& picture, QImage source, QSize size) {
    const bool decoded = source.isNull();
    if (decoded) source = decodeImage(picture.path());
    if (source.size() != picture.pixels) return {.decoded = decoded};
    return {source, source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), decoded};
}

void QtPictures::keep(const std::shared_ptr<QtPicture>& picture, const Pixels& pixels) {
    if (pixels.decoded && decodeCounts_) ++(*decodeCounts_)[picture->path()];
    picture->standIn = {};
    picture->damaged = pixels.fitted.isNull();
    if (picture->damaged) return;
    picture->keep(pixels.fitted, scene_ - 1);
    picture->keep(pixels.source, scene_ - 1);
    store_.add(picture);
}

void QtPictures::finishJob(const std::shared_ptr<QtPicture>& picture, const Pixels& pixels) {
    --running_;
    picture->busy = false;
    keep(picture, pixels);
    for (const Want& shown : shown_) shown.picture->markUsed(shown.size, scene_);
    store_.trim(scene_);
    if (onPixels) onPixels(*picture);
    startTimer_.start();  // not at once: the pixels in hand are freed first
}

void QtPictures::waitUntilDecoded() {
    for (sharpen(); running_ > 0; startJobs()) {
        workers_.waitForDone();
        QCoreApplication::sendPostedEvents(&inbox_);
    }
}

const std::map<std::filesystem::path, int>& QtPictures::decodeCounts() {
    if (!decodeCounts_) decodeCounts_.emplace();
    return *decodeCounts_;
}

}  // namespace zel::qt
