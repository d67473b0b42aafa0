// What both ways of borrowing ask of the services for one loan: the conversion status, the metadata and the first
// pages. It lasts for the whole run and serves one loan at a time. A request discards the kept answer of its kind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/first_download.h"
#include "library/lending.h"
#include "library/loading_indicator.h"
#include "shell/shell.h"

namespace zel {

/// Told how a first download goes.
class DownloadWatcher {
public:
    virtual ~DownloadWatcher() = default;

    /// Before each page is asked for.
    virtual void setPercentPage(int page, int thumbnail, int pages) = 0;
    /// Once, with the pages that failed.
    virtual void Done(const std::vector<int>& errorList) = 0;
};

class FetchService {
public:
    FetchService(Shell& shell, const Lending& lending) : shell_(shell), lending_(lending) {}
    virtual ~FetchService() { removeIndicator(); }

    bool getisDownloading() const { return downloading_; }
    void setisDownloading(bool downloading) { downloading_ = downloading; }
    const NewLoan& loan() const { return loan_; }

    // `settled` runs when the request has ended, with an answer or without.
    void getBookConvertStatus(std::function<void()> settled);
    void getBookMatadata(std::function<void()> settled);

    const std::optional<ConvertStatus>& getJSON_convertstatus() const { return status_; }
    const std::optional<Metadata>& getJSON_metadata() const { return metadata_; }
    bool awaitsMetadata() const { return awaitsMetadata_; }

    /// `watcher` must last until it is done, or until drop.
    virtual void downloadBook(DownloadWatcher& watcher, const Metadata& book) = 0;

    /// Whether the service shows a progress indicator of its own.
    bool checkLoadingImg() const { return indicator_ != nullptr; }
    /// Centres that indicator, if there is one, on the screen as it is turned now.
    void changeDir();

    /// Abandons whatever is under way.
    void drop();

protected:
    /// Takes on `loan` and gives its end; nothing if a part of it is missing.
    std::optional<std::string> serve(NewLoan loan);
    BookFolder folderOf(const Metadata& book) const;
    /// The parts of a plan that are the same for every loan.
    FirstDownload::Plan planFor(DownloadWatcher& watcher, const Metadata& book) const;
    void start(FirstDownload::Plan plan) { download_.emplace(shell_.platform, lending_, std::move(plan)); }

    void showIndicator(const LoadingIndicator::Style& style);
    void removeIndicator();

    std::optional<ConvertStatus> status_;
    bool converted_ = false;  ///< some answer since the last status request said so

private:
    Shell& shell_;
    const Lending& lending_;
    NewLoan loan_;
    bool downloading_ = false;
    std::optional<Metadata> metadata_;
    bool awaitsMetadata_ = false;
    std::optional<FirstDownload> download_;
    std::shared_ptr<LoadingIndicator> indicator_;
    Scope scope_{shell_.platform.loop};
};

}  // namespace zel
