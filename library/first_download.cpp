/*
 * Runs both chains by callbacks: each finished fetch advances its chain and asks for the next
 * image. The page chain alone decides when the plan has ended.
 */
#include "library/first_download.h"

namespace zel {

FirstDownload::FirstDownload(Platform& platform, const Lending& lending, Plan plan)
    : lending_(lending), log_(platform.log), plan_(std::move(plan)), scope_(platform.loop) {
    netThumbnail();
    netContent();
}

void FirstDownload::netThumbnail() {
    const int n = thumbnails_.next;
    if (n > plan_.count || (pages_.next > plan_.count && !plan_.finishThumbnails)) return;
    lending_.fetchThumbnail(scope_, plan_.access, n, plan_.folder.thumbnail(n), [this](bool failed) {
        advance(thumbnails_, "thumbnail", failed);
        netThumbnail();
    });
}

void FirstDownload::netContent() {
    const int n = pages_.next;
    // With a count of 0 this is reached at once, so pagesEnded runs before the constructor has
    // returned.
    if (n > plan_.count) return plan_.pagesEnded(pages_, thumbnails_);
    plan_.beforePage(n, thumbnails_.next);
    lending_.fetchPage(scope_, plan_.access, n, plan_.folder.page(n), [this](bool failed) {
        advance(pages_, "page", failed);
        netContent();
    });
}

void FirstDownload::advance(Chain& chain, const std::string& kind, bool failed) {
    // `next` still names the image just tried, so it must be noted before the increment.
    if (failed) {
        log_("Cannot download " + kind + " " + std::to_string(chain.next));
        chain.errorList.push_back(chain.next);
    }
    ++chain.next;
}

}  // namespace zel
