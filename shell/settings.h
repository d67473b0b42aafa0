// What a library sets to point the app at its own services.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace zel {

struct Settings {
    // Roots such as "http://127.0.0.1:8650", without a slash at the end.
    std::string licenceServer;
    std::string portalServer;
    std::string helpServer;

    std::string fallbackAccessCode;  ///< sent when the code field is empty
    std::string defaultRequestCode;  ///< stands in for a book's access code when that was lost

    // The scrambler's alphabet and its three substitution tables, which must equal the portal's.
    std::string gKeyList;
    std::string gValueList1;
    std::string gValueList2;
    std::string gValueList3;

    std::string gLicenceURL() const { return licenceServer + "/zelvane/"; }
    std::string gReaderAppURL() const { return portalServer + "/quenlo/readerapp/"; }
    std::string gCheckoutURL() const { return portalServer + "/quenlo/api/checkout/"; }
    std::string gBookPageURL() const { return portalServer + "/quenlo/obj/"; }
    std::string gBookPageURL_old() const { return portalServer + "/quenlo/public/"; }
    std::string helpPageURL() const { return helpServer + "/guides/quenlo/en/html/zelreader.html"; }
};

/// Its message names the file and the key.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads `defaultsFile`, overridden key by key by `overrideFile` if that exists. Throws SettingsError.
Settings loadSettings(const Files& files, const Path& defaultsFile, const Path& overrideFile = {});

}  // namespace zel
