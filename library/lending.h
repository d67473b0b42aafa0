// The lending protocol: the one place that forms the requests to the licence server and the portal.
//
// It keeps no state. Every call carries the loan it is about, and every completion dies with the scope it was given.
#pragma once

#include <string>

#include "library/book_folder.h"
#include "platform/platform.h"
#include "shell/scrambler.h"
#include "shell/settings.h"

namespace zel {

/// What it takes to ask for a book's images.
struct ImageAccess {
    Family family = Family::Licence;
    std::string code;  ///< the access code, for the reader-app family
    BookIds ids;       ///< for the licence family
};

class Lending {
public:
    Lending(Platform& platform, const Settings& settings, const Scrambler& scrambler, std::string deviceID)
        : platform_(platform), settings_(settings), scrambler_(scrambler), deviceID_(std::move(deviceID)) {}

    // A token that cannot be had counts as a failed download.
    void fetchPage(Scope& scope, const ImageAccess& access, int n, const Path& file, Http::Downloaded done) const;
    void fetchThumbnail(Scope& scope, const ImageAccess& access, int n, const Path& file, Http::Downloaded done) const;
    /// Both at once, on one token. Only the page's outcome is reported.
    void fetchPageAndThumbnail(Scope& scope, const ImageAccess& access, int n, const BookFolder& folder,
                               Http::Downloaded done) const;

    /// Opens the book's page on the portal in the browser.
    void openBookPage(Family family, const std::string& bookcode) const;

private:
    Platform& platform_;
    const Settings& settings_;
    const Scrambler& scrambler_;
    std::string deviceID_;
};

}  // namespace zel
