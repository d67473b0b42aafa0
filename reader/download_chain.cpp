/*
 * Steps through the numbers up to maxPage_, where step() skips, fetches or waits and advance()
 * picks the next number and sets the timer. Past the end it returns to the gaps, and it finishes
 * once a scan from 1 finds none.
 */
#include "reader/download_chain.h"

#include <algorithm>

namespace zel::reader {
namespace {

constexpr Millis kPauseWithoutFetch = 200ms;

}  // namespace

DownloadChain::DownloadChain(Scope& scope, const BookFolder& folder, int maxPage, Job job)
    : scope_(scope), folder_(folder), maxPage_(maxPage), job_(std::move(job)) {
    const int recorded = folder.read(job_.counter).value_or(0);
    posNum_ = std::clamp(recorded, 1, maxPage);
    recordedComplete_ = recorded >= maxPage;
}

void DownloadChain::start() {
    if (!std::exchange(running_, true)) step();
}

void DownloadChain::step() {
    if (job_.stored(posNum_)) {
        advance(kPauseWithoutFetch);
    } else if (job_.mayFetch()) {
        job_.fetch(posNum_, scope_.guard([this](bool isError) { onFetched(isError); }));
    } else {
        scope_.after(kPauseWithoutFetch, [this] { step(); });
    }
}

void DownloadChain::onFetched(bool isError) {
    if (isError) {
        // The number stays, so a later start() tries the same file again. Clearing the flag first
        // lets the callback call start() itself.
        running_ = false;
        return job_.ended(false);
    }
    if (posNum_ < maxPage_ && !goingBack_) folder_.write(job_.counter, posNum_ + 1);
    job_.fetched(posNum_, !goingBack_);
    advance(job_.pauseAfterFetch);
}

void DownloadChain::advance(Millis pause) {
    if (++posNum_ > maxPage_) {
        // A file from before the record's number may be missing all the same.
        goingBack_ = true;
        // With 10 pages and only page 3 missing this stops at 3; with none missing it ends at 11
        // and the chain is complete.
        for (posNum_ = 1; posNum_ <= maxPage_ && job_.stored(posNum_);) ++posNum_;
    }
    if (posNum_ <= maxPage_) {
        scope_.after(pause, [this] { step(); });
        return;
    }
    posNum_ = maxPage_;
    running_ = false;
    folder_.write(job_.counter, maxPage_);
    job_.ended(true);
}

}  // namespace zel::reader
