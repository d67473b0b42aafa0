/*
 * Keeps the answers and the first download of the loan being served. Each request clears its old
 * answer, and its callback stores the new one before it runs `settled`, so the getters are up to
 * date by then. Requests, download and indicator all end together in drop.
 */
#include "library/fetch_service.h"

#include "library/loan_records.h"

namespace zel {

std::optional<std::string> FetchService::serve(NewLoan loan) {
    // Replaces the previous loan even if the check below then turns the new one down.
    loan_ = std::move(loan);
    if (loan_.ticket.ticket.empty() || loan_.ticket.vanekey.empty() || loan_.loanEnd.empty()) return std::nullopt;
    return loan_.loanEnd;
}

void FetchService::getBookConvertStatus(std::function<void()> settled) {
    status_.reset();
    converted_ = false;
    // Earlier requests go on: on a slow connection theirs may be the only answers that ever come in time.
    lending_.askConvertStatus(scope_, loan_, [this, settled = std::move(settled)](const Reply<ConvertStatus>& reply) {
        if (reply.content) {
            status_ = reply.content;
            // Once true, this holds until the next request: a late answer to an earlier request
            // may overwrite status_ with an older state, but cannot take the conversion back.
            converted_ = converted_ || status_->over();
            shell_.platform.log("Conversion status: " + status_->describe());
        }
        settled();
    });
}

void FetchService::getBookMatadata(std::function<void()> settled) {
    metadata_.reset();
    awaitsMetadata_ = true;
    lending_.askMetadata(scope_, loan_, [this, settled = std::move(settled)](const Reply<Metadata>& reply) {
        awaitsMetadata_ = false;
        metadata_ = reply.content;
        if (metadata_) shell_.platform.log("Metadata: " + metadata_->describe());
        settled();
    });
}

BookFolder FetchService::folderOf(const Metadata& book) const {
    return zel::folderOf(shell_, book.bookcode);
}

FirstDownload::Plan FetchService::planFor(DownloadWatcher& watcher, const Metadata& book) const {
    return {.access = {.family = loan_.family, .code = loan_.code, .ids = book.ids},
            .folder = folderOf(book),
            .count = std::min(kFirstPages, book.pages),
            .beforePage = [&watcher, pages = book.pages](int page, int thumbnail) {
                watcher.setPercentPage(page, thumbnail, pages);
            }};
}

void FetchService::showIndicator(const LoadingIndicator::Style& style) {
    removeIndicator();
    indicator_ = shell_.platform.stage.root().add<LoadingIndicator>(shell_, style);
}

void FetchService::removeIndicator() {
    if (indicator_) std::exchange(indicator_, nullptr)->remove();
}

void FetchService::changeDir() {
    if (!indicator_) return;
    indicator_->centerOn(shell_.platform.viewport());
    indicator_->toFront();
}

void FetchService::drop() {
    // Silences pending callbacks before the state they write to is reset. The loan and the answers
    // already kept remain.
    scope_.cancel();
    download_.reset();
    removeIndicator();
    downloading_ = awaitsMetadata_ = false;
}

}  // namespace zel
