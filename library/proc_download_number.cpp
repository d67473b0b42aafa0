#include "library/proc_download_number.h"

#include "shell/text.h"

namespace zel {
namespace {

using Counter = BookFolder::Counter;

/// Where the reader's background download is to go on: at the first failure, or else at `reached`.
int resumePoint(const FirstDownload::Chain& chain, int reached, int pages) {
    if (chain.errorList.empty()) return reached;
    // The page count itself means "complete", so a failed last page is approached from the one before.
    return std::min(chain.errorList.front(), pages - 1);
}

}  // namespace

std::string CodeFetchService::getURL() const {
    const Ticket& ticket = loan().ticket;
    return ticket.service + percentEncoded(ticket.ticket) + '/' + percentEncoded(ticket.vanekey) + '/';
}

void CodeFetchService::downloadBook(DownloadWatcher& watcher, const Metadata& book) {
    const BookFolder folder = folderOf(book);
    folder.writeDownloadCode(loan().code);
    if (folder.has(Counter::NextPage)) return watcher.Done({});

    FirstDownload::Plan plan = planFor(watcher, book);
    plan.pagesEnded = [&watcher, folder, book, count = plan.count](const auto& pages, const auto& thumbnails) {
        if (!folder.hasIds()) folder.writeIds(book.ids);
        folder.writeIfMissing(Counter::NextPage, resumePoint(pages, count, book.pages));
        folder.writeIfMissing(Counter::NextThumbnail, resumePoint(thumbnails, thumbnails.next, book.pages));
        watcher.Done(pages.errorList);
    };
    start(std::move(plan));
}

}  // namespace zel
