/*
 * Lays out a patron's folders in a temporary place and starts the lending service that they rely
 * on. The constructor points the settings at the local server, then writes the shelf with a loan
 * for each book, and last fills the first book's folders for both readers. The shelf must come
 * before the books, since a file that is already linked is kept. The images are hard links to a
 * few drawn pages, so even a long book takes little room or time.
 */
#include "bench/home.h"

#include <nlohmann/json.hpp>

#include "library/book_folder.h"
#include "platform/qt/host.h"
#include "shell/json.h"

namespace zel::bench {
namespace {

constexpr const char* kApp = "zelreader";
constexpr std::chrono::days kLoanTime{14};

WallTime wallClock() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void write(const Path& file, const Json& content) {
    std::filesystem::create_directories(file.parent_path());
    if (!Files().write(file, content.dump())) throw std::runtime_error("Cannot write " + file.string());
}

/// To the app each link is a file of its own.
void link(const Path& image, const Path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Keeps a file that exists: the first book's marked cover, linked by `shelve`, must outlast
    // the plain thumbnail that `storeBook` offers for the same place. Hard links also need both
    // files on one file system.
    if (!std::filesystem::exists(file)) std::filesystem::create_hard_link(image, file);
}

}  // namespace

Home::Home(const Pages& pages, Print print, int pageCount)
    : pageCount(pageCount),
      folders_{.documents = root_ / kApp / "documents",
               .resources = qt::standardFolders(kApp).resources,
               .temporary = root_ / kApp},
      settings_(loadSettings(Files(), folders_.resources / "settings.json")),
      service_({settings_.gKeyList, {settings_.gValueList1, settings_.gValueList2, settings_.gValueList3}}, wallClock) {
    pointAtService();
    shelve(pages);
    storeBook(folders_.documents, pages, print);
    storeBook(folders_.temporary, pages, print);
}

void Home::pointAtService() {
    const std::string url = server_.root();
    settings_.licenceServer = settings_.portalServer = settings_.helpServer = url;
    // The same addresses go into a file for the executable, while `settings_` serves this process.
    write(root_ / kApp / "settings.json", {{"licenceServer", url}, {"portalServer", url}, {"helpServer", url}});
}

void Home::shelve(const Pages& pages) {
    const Files files;
    // The profile holds the end in milliseconds since the epoch; the service gets the same loan as
    // a duration of 14 days.
    const Millis loanEnd = (wallClock() + kLoanTime).time_since_epoch();
    Json profile = Json::array({{{"bookcode", ""}, {"expired", "true"}}});
    for (int n = 1; n <= kBooks; ++n) {
        // The codes run from 1001 to 1009, and service and folder must hold the same one.
        const sim::Loan loan{.code = std::to_string(1000 + n),
                             .lender = sim::Loan::Lender::ReaderApp,
                             .book = {.bookcode = bookcode(n), .pages = pageCount},
                             .lasts = kLoanTime};
        service_.lend(loan);
        profile.push_back({{"bookcode", loan.book.bookcode},
                           {"title", loan.book.title},
                           {"author", loan.book.author},
                           {"publisher", loan.book.publisher},
                           {"year", loan.book.year},
                           {"page", pageCount},
                           {"expired", "false"},
                           {"expirytime", std::to_string(loanEnd.count())},
                           {"loancount", "1"}});

        const BookFolder folder(files, folders_.documents, bookcode(n));
        std::filesystem::create_directories(folder.page(1).parent_path());
        link(pages.markedCover(), folder.thumbnail(1));
        folder.writeDownloadCode(loan.code);
        folder.writeFamily(Family::ReaderApp);
    }
    write(folders_.documents / "bookprofile.txt", profile);
}

void Home::storeBook(const Path& parent, const Pages& pages, Print print) const {
    const Files files;
    const BookFolder folder(files, parent, bookcode(1));
    for (int n = 1; n <= pageCount; ++n) {
        link(pages.page(print, n), folder.page(n));
        link(pages.thumbnail(), folder.thumbnail(n));
    }
    folder.write(BookFolder::Counter::NextPage, pageCount);
    folder.write(BookFolder::Counter::NextThumbnail, pageCount);
    folder.write(BookFolder::Counter::Percent, 100);
}

}  // namespace zel::bench
