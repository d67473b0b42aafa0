// The fetch service for a loan that came from a launch string: twelve characters that mean nothing, then
// "host/path/:ticket:key:end", the end in seconds since the epoch. The format has no room for a port.
#pragma once

#include "library/fetch_service.h"

namespace zel {

class LaunchFetchService : public FetchService {
public:
    LaunchFetchService(Shell& shell, const Lending& lending)
        : FetchService(shell, lending), inForce_(shell.store.loan) {}

    /// Takes on the loan, with the family and the access code in force, and gives its end in milliseconds.
    std::optional<std::string> jsonParse(const std::string& launchString);
    void setJSON_convertstatus(std::optional<ConvertStatus> answer) { status_ = std::move(answer); }

    /// Fetches the first pages behind an indicator of its own, also of a book that was downloaded before.
    void downloadBook(DownloadWatcher& watcher, const Metadata& book) override;

private:
    const LoanState& inForce_;
};

}  // namespace zel
