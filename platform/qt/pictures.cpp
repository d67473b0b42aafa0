#include "platform/qt/pictures.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/qt/image_format.h"

namespace zel::qt {
namespace {

constexpr int kWorkers = 2;                          // a spread at once; each holds a whole page while it works
constexpr std::chrono::milliseconds kRestTime{90};   // that a size must last to be worth a copy
constexpr std::chrono::milliseconds kNextFrame{20};  // by when we know which of the pages just loaded are shown
constexpr qint64 kSmallArtwork = 256 * 1024;         // pixels that decode in about a millisecond
constexpr qint64 kFullJob = 512 * 1024;  // pixels that keep a worker busy until the event loop can give it more
constexpr qint64 kLargestCopy = 2;       // screens; beyond that a picture is painted from its source
constexpr double kCoarse = 1.2;          // times that a copy may be enlarged before it looks blurred

qint64 area(QSize size) {
    return qint64{size.width()} * size.height();
}

/// Covers and thumbnails are handed out several at a time, or each pair would wait for a frame to be painted.
qint64 weight(const QtPicture& picture) {
    return std::min(area(picture.pixels), kFullJob);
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
        if (!startTimer_.isActive()) startTimer_.start(kNextFrame);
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

void QtPictures::show(std::vector<Showing> scene, QSize screen) {
    screen_ = screen;
    shown_ = std::move(scene);
    const bool grown = decodeSmallArtwork();
    plan();
    if (grown) store_.trim(scene_);
    startJobs();
}

/// Answers whether there was any.
bool QtPictures::decodeSmallArtwork() {
    bool any = false;
    for (const Showing& showing : shown_) {
        const auto& picture = showing.picture;
        if (!picture->artwork || area(picture->pixels) > kSmallArtwork) continue;
        if (!picture->copies.empty() || picture->damaged) continue;
        keep(picture, render(*picture, {}, showing.upright ? restingSize(*picture, showing.size) : picture->pixels));
        any = true;
    }
    return any;
}

/// Finds what the pictures on screen still lack.
void QtPictures::plan() {
    ++scene_;
    urgent_.clear();
    std::vector<Want> unsharp;
    for (const auto& [picture, size, upright] : shown_) {
        picture->markUsed(size, scene_);
        const bool blank = picture->copies.empty();
        if (picture->damaged || (!blank && !upright)) continue;

        const Want want{picture, upright ? restingSize(*picture, size) : likelySize(*picture)};
        if (blank) urgent_.push_back(want);
        if (blank || !picture->copyOf(want.size).isNull()) continue;
        unsharp.push_back(want);
        if (picture->imageFor(size).width() * kCoarse < std::min(size.width(), picture->pixels.width())) {
            urgent_.push_back({picture, picture->pixels});
        }
    }
    if (unsharp == unsharp_) return;
    const auto wasUnsharp = [this](const Want& want) { return std::ranges::count(unsharp_, want) > 0; };
    if (!std::ranges::all_of(unsharp, wasUnsharp)) {
        atRest_ = false;
        restTimer_.start();
    }
    unsharp_ = std::move(unsharp);
}

/// The copy that a picture at rest is painted from.
QSize QtPictures::restingSize(const QtPicture& picture, QSize shown) const {
    const bool fits = area(shown) <= kLargestCopy * area(screen_);
    const bool breaksPrint = 2 * shown.width() < picture.pixels.width() && shown.height() < picture.pixels.height();
    return fits || breaksPrint ? shown : picture.pixels;
}

/// The size at which a picture will probably rest. Pages zoomed far in are too large to keep in waiting.
QSize QtPictures::likelySize(const QtPicture& picture) const {
    const auto size = sizeInWaiting ? sizeInWaiting(picture) : std::nullopt;
    if (size && area(*size) <= kLargestCopy * area(screen_)) return *size;
    const QSize fitted = picture.pixels.scaled(screen_, Qt::KeepAspectRatio).expandedTo({1, 1});
    return fitted.boundedTo(picture.pixels);
}

void QtPictures::sharpen() {
    atRest_ = true;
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
    while (pixelsInWork_ < kWorkers * kFullJob) {
        const auto job = nextJob();
        if (!job) return;
        pixelsInWork_ += weight(*job->picture);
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
    picture->keep(pixels.fitted, scene_);
    picture->keep(pixels.source, scene_);
    store_.add(picture);
}

void QtPictures::finishJob(const std::shared_ptr<QtPicture>& picture, const Pixels& pixels) {
    pixelsInWork_ -= weight(*picture);
    picture->busy = false;
    keep(picture, pixels);
    plan();
    store_.trim(scene_);
    if (onPixels) onPixels(*picture);
    startTimer_.start(0);  // not at once: the pixels in hand are freed first
}

void QtPictures::waitUntilDecoded() {
    for (sharpen(); pixelsInWork_ > 0; sharpen()) {
        workers_.waitForDone();
        QCoreApplication::sendPostedEvents(&inbox_);
    }
}

const std::map<std::filesystem::path, int>& QtPictures::decodeCounts() {
    if (!decodeCounts_) decodeCounts_.emplace();
    return *decodeCounts_;
}

}  // namespace zel::qt
