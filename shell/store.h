// The values through which screens hand state to each other. They last for the whole run and are never saved.
// A class takes the groups it uses; what only one screen needs belongs to that screen.
#pragma once

#include <algorithm>
#include <string>

#include "platform/viewport.h"

namespace zel {

struct ScreenState {
    Orientation g_curr_Dir = Orientation::Portrait;          ///< in force; never flat
    Orientation g_old_Dir = Orientation::Portrait;           ///< at the last switch between portrait and landscape
    Orientation currentOrientation = Orientation::Portrait;  ///< the online reader's copy
    std::string rota_vistrel;                                ///< portrait name of the screen on show
    std::string curr_vistrel;                                ///< the reader that was entered last
    std::string last_vistrel;                                ///< the scene before it, until that is removed
    bool gResumef = false;                                   ///< a resume is rebuilding the book reader
    bool gOrientf = false;                                   ///< a rotation is
    std::string launchURL;
};

enum class FlipType { Slide, Curl };

inline constexpr double maxrate = 3.5;  ///< the largest zoom factor

struct ReadingState {
    std::string choice_bookcode;
    int maxPage = 10;
    int pleft = 1;   ///< landscape: the spread's odd page, which for all its name lies on the right
    int pright = 0;  ///< landscape: the even page before it
    int p1 = 1;      ///< the page being read: in landscape the first one in view

    FlipType flipType = FlipType::Slide;     ///< in force
    FlipType oldflipType = FlipType::Slide;  ///< the patron's choice
    bool scalef = false;                     ///< zoomed
    double nowrate = 1;                      ///< zoom factor over the fit scale

    bool optionf = true;       ///< the bars count as shown
    bool optionItemf = false;  ///< a panel or the close-book dialog is open
    bool setupFirst = true;    ///< the bars are in their first showing

    /// Sets all three page counters, so that either layout finds the page being read. It is held within the book.
    void moveTo(int page, bool landscape) {
        page = std::clamp(page, 1, std::max(maxPage, 1));
        pleft = page | 1;
        pright = pleft - 1;
        p1 = landscape ? std::max(pright, 1) : page;
    }

    /// The hand-over to a reader: this book, at its cover.
    void openBook(std::string bookcode, int pages) {
        choice_bookcode = std::move(bookcode);
        maxPage = std::max(pages, 1);
        moveTo(1, false);
    }
};

/// The protocol that a loan is served by.
enum class Family { Licence, ReaderApp };

struct BookSummary {
    std::string title;
    std::string author;
    std::string publisher;
    std::string page;  ///< the page count, as the service gave it
};

struct LoanState {
    std::string gCode;       ///< the access code last typed or scanned
    std::string gBookCode;   ///< of the checkout under way
    std::string gTimeLimit;  ///< the last accepted loan's end, in milliseconds since the epoch
    Family gNewOld = Family::Licence;
    BookSummary gBookInfo;    ///< of the book about to be read
    bool gTransOver = false;  ///< the book's conversion is far enough along
    std::string gDeviceID;    ///< scrambled once, at start-up
    std::string gUrl;         ///< the launch string; nothing in the app sets it
};

/// Of the open book.
struct DownloadState {
    int gNowPrecent = 0;
    bool gLoading = false;         ///< the background download runs
    bool checkOver = false;        ///< all pages are there
    bool checkThumbOver = false;   ///< all thumbnails are
    bool gFirstEnterBook = false;  ///< it was just borrowed, so the download goes on unasked
    bool gEnterBookf = false;      ///< the last-page question was asked during this opening
    bool gTransf = false;          ///< the reader was rebuilt during this opening
    int gLastPage = 1;
};

struct NetworkState {
    bool gNetworkStatus = false;  ///< connected
    bool gWifi = false;           ///< not on mobile data
};

struct Store {
    ScreenState screen;
    ReadingState reading;
    LoanState loan;
    DownloadState download;
    NetworkState network;
};

}  // namespace zel
