#include "platform/http.h"

namespace zel {

Task Http::get(Scope& scope, const std::string& url, Answered answered) {
    Task task = scope.open();
    task.onCancel(startGet(url, scope.completion(task, std::move(answered))));
    return task;
}

Task Http::download(Scope& scope, const std::string& url, const Path& file, Downloaded downloaded) {
    Task task = scope.open();
    task.onCancel(startDownload(url, file, scope.completion(task, std::move(downloaded))));
    return task;
}

}  // namespace zel
