// The road from an accepted loan to its open book, as far as both ways of borrowing share it: the conversion, the
// metadata, the loan record, the first download and the hand-over to the reader.
//
// A flow outlives its screen, which a rotation replaces. It only says what there is to see; the screen draws it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "library/fetch_service.h"
#include "platform/scenes.h"
#include "shell/shell.h"

namespace zel {

struct DownloadProgress {
    bool working = false;      ///< the progress layer is up
    bool statusShown = false;  ///< the status overlay is
    std::string status;
    std::optional<int> percent;  ///< while pages are fetched
    bool stalled = false;        ///< there is nothing further to wait for
};

class DownloadFlow : private DownloadWatcher {
public:
    const std::string& sceneName() const { return sceneName_; }
    const DownloadProgress& progress() const { return progress_; }
    Signal<DownloadProgress> changed;

    /// The flow's screen is being shown, in either layout.
    virtual void show(Phase phase) = 0;
    /// It is being hidden. If the patron leaves, waiting ends, while a book that is on its way still arrives.
    void hide();

    /// Abandons the loan under way; what it has written stays.
    void drop();
    /// The same, and goes back to the bookshelf.
    void giveUp();

protected:
    /// `service` need not be constructed yet.
    DownloadFlow(Shell& shell, FetchService& service, std::string sceneName)
        : shell_(shell), service_(service), sceneName_(std::move(sceneName)) {}

    void askStatus();
    /// Looks at the status answer; `last` if no further look is planned.
    virtual void checkStatus(bool last) = 0;
    void showStatus(std::string text);
    void hideStatus();

    void askMetadata();
    /// What follows on usable metadata, starting with recordLoan.
    virtual void takeBook(const Metadata& book) = 0;
    void recordLoan(const Metadata& book);
    void downloadBook(const Metadata& book) { service_.downloadBook(*this, book); }
    void stall();

    /// The first download has ended. `opening` is false if the patron is reading another book by now.
    virtual void finishBook(const Metadata& /*book*/, bool /*opening*/) {}

    Shell& shell_;
    Scope scope_{shell_.platform.loop};  ///< ends when the flow is dropped
    DownloadProgress progress_;

private:
    using Check = void (DownloadFlow::*)(bool last);

    void startChecks(Check check);
    void stopChecks();
    void checkLateAnswer();
    void checkMetadata(bool last);

    void setPercentPage(int page, int thumbnail, int pages) override;
    void Done(const std::vector<int>& errorList) override;
    void openBook(const Metadata& book);

    bool onShow() const;
    void publish() const { changed.send(progress_); }

    FetchService& service_;
    std::string sceneName_;
    Check check_ = nullptr;
    Task checkTimer_;
};

}  // namespace zel
