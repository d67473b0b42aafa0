/*
 * Reads a loan out of a launch string and fetches the book's first pages with the loan's own
 * ticket. jsonParse must come first, since downloadBook takes that ticket from loan().
 */
#include "library/proc_download.h"

#include <iomanip>
#include <sstream>

#include "shell/text.h"

namespace zel {
namespace {

using Counter = BookFolder::Counter;

constexpr std::size_t kSkippedCharacters = 12;
constexpr LoadingIndicator::Style kIndicator{.animationScale = 0.6, .textSize = 50, .smallScreenTextSize = 58};

/// A text that is no number stays as it is.
std::string inMilliseconds(const std::string& seconds) {
    const auto number = toNumber(seconds);
    if (!number) return seconds;
    std::ostringstream text;
    // Without fixed notation 1700000000 seconds would come out as "1.7e+12" instead of
    // "1700000000000".
    text << std::fixed << std::setprecision(0) << *number * 1000;
    return text.str();
}

}  // namespace

std::optional<std::string> LaunchFetchService::jsonParse(const std::string& launchString) {
    // The start is capped because substr throws when it lies past the end; a string that is too
    // short leaves too few fields and is refused below.
    const auto fields = split(launchString.substr(std::min(kSkippedCharacters, launchString.size())), ':');
    // A port would shift every field by one; it shows by cutting the server's path off.
    if (fields.size() < 4 || !fields[0].ends_with('/')) return std::nullopt;
    return serve({.family = inForce_.gNewOld,
                  .code = inForce_.gCode,
                  .ticket = {.service = "http://" + fields[0], .ticket = fields[1], .vanekey = fields[2]},
                  .loanEnd = inMilliseconds(fields[3])});
}

void LaunchFetchService::downloadBook(DownloadWatcher& watcher, const Metadata& book) {
    showIndicator(kIndicator);

    FirstDownload::Plan plan = planFor(watcher, book);
    plan.access.launch = loan().ticket;
    plan.finishThumbnails = true;
    // The watcher is held by reference and must outlive the download; the book is copied.
    plan.pagesEnded = [this, &watcher, book, count = plan.count](const auto& pages, const auto&) {
        const BookFolder folder = folderOf(book);
        if (!folder.hasIds()) folder.writeIds(book.ids);
        // Counters that exist are kept, so fetching a book again does not reset its progress.
        for (const Counter counter : {Counter::NextPage, Counter::Percent, Counter::NextThumbnail}) {
            folder.writeIfMissing(counter, 0);
        }
        // With a count of 10 and 200 pages, pages 11 to 200 are marked.
        for (int n = count + 1; n <= book.pages; ++n) folder.markUnfetched(n);
        removeIndicator();
        watcher.Done(pages.errorList);
    };
    start(std::move(plan));
}

}  // namespace zel
