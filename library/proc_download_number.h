// The fetch service for a loan that came from an access code.
#pragma once

#include "library/fetch_service.h"

namespace zel {

class CodeFetchService : public FetchService {
public:
    using FetchService::FetchService;

    /// Takes on the loan and gives its end; nothing if its ticket, its key or its end is missing.
    std::optional<std::string> jsonParse(const NewLoan& accepted) { return serve(accepted); }
    /// Whether the conversion is far enough along.
    bool getTrans() const { return converted_; }
    /// The loan's own root on the licence server.
    std::string getURL() const;

    /// Fetches nothing for a book that was downloaded before.
    void downloadBook(DownloadWatcher& watcher, const Metadata& book) override;
};

}  // namespace zel
