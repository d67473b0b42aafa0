/*
 * Counts how often each file in the book's folder has been closed after reading, from the kernel's
 * notices, which are fetched a buffer at a time whenever someone asks.
 */
#include "bench/page_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace zel::bench {

PageWatch::PageWatch(const Path& bookFolder) : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Openings are asked for too, as the system merges like events that follow each other.
    if (inotify_add_watch(events_, bookFolder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE) < 0) {
        throw std::runtime_error("Cannot watch " + bookFolder.string());
    }
}

PageWatch::~PageWatch() {
    ::close(events_);
}

int PageWatch::reads(int page) {
    alignas(inotify_event) std::array<char, 4096> buffer;
    const ssize_t length = ::read(events_, buffer.data(), buffer.size());
    // Records vary in length: the padded name follows the fixed part, so the step adds both. With
    // nothing pending the read gives -1 and the loop is skipped.
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(&buffer[at]);
        if ((event->mask & IN_CLOSE_NOWRITE) && event->len > 0) ++reads_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return reads_[std::to_string(page) + ".png"];
}

}  // namespace zel::bench
