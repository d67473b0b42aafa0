// Fetches a book's missing pages, or its missing thumbnails, one at a time, and records how far it has come.
//
// The record names only files that are on disk: the chain waits rather than pass a file that it may not fetch now.
#pragma once

#include <functional>

#include "library/book_folder.h"
#include "platform/http.h"

namespace zel::reader {

class DownloadChain {
public:
    struct Job {
        BookFolder::Counter counter;  ///< where the next number is recorded
        Millis pauseAfterFetch;
        std::function<bool(int n)> stored;
        std::function<bool()> mayFetch;
        std::function<void(int n, Http::Downloaded done)> fetch;
        /// `onward` is false while the chain goes back for a file missing below its record, which it leaves as it is.
        std::function<void(int n, bool onward)> fetched;
        std::function<void(bool complete)> ended;
    };

    /// It goes on from the folder's record, or from 1 without one.
    DownloadChain(Scope& scope, const BookFolder& folder, int maxPage, Job job);

    /// By the record alone, where the last number counts as done.
    bool recordedComplete() const { return recordedComplete_; }

    /// Does nothing if it is running.
    void start();

private:
    void step();
    void onFetched(bool isError);
    void advance(Millis pause);

    Scope& scope_;
    const BookFolder& folder_;
    int maxPage_;
    Job job_;
    int posNum_;  ///< the next page or thumbnail
    /// It has passed the last number and went back for what is missing before its record; from then on, also
    /// after a failure and a new start, the record stays as it is until the chain is complete.
    bool goingBack_ = false;
    bool recordedComplete_;
    bool running_ = false;
};

}  // namespace zel::reader
