// HTTP GET. The path goes out exactly as given, and a completion never runs before its sender has returned.
// Cancelling the task, or the scope, aborts the request: its completion does not run.
#pragma once

#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/loop.h"

namespace zel {

struct Answer {
    /// No connection, no progress for too long, a body cut off or absurdly large.
    bool isError = false;
    std::string response;
};

class Http {
public:
    using Answered = std::function<void(const Answer&)>;
    using Downloaded = std::function<void(bool isError)>;

    virtual ~Http() = default;

    /// Any body is the answer, whatever its status.
    Task get(Scope& scope, const std::string& url, Answered answered);

    /// Succeeds only with a 2xx status and a readable image, which then replaces `file` whole. Otherwise the file
    /// stays as it was.
    Task download(Scope& scope, const std::string& url, const Path& file, Downloaded downloaded);

protected:
    /// Called at most once, and not after the completion. It may be called when the Http is gone.
    using Abort = std::function<void()>;

    virtual Abort startGet(const std::string& url, Answered answered) = 0;
    virtual Abort startDownload(const std::string& url, const Path& file, Downloaded downloaded) = 0;
};

}  // namespace zel
