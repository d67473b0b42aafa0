#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace zel {
namespace {

namespace fs = std::filesystem;

constexpr off_t kLargestFile = 128 << 20;  // bytes
constexpr const char* kScratchPrefix = ".scratch-";

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

std::optional<std::string> readAll(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile) {
        errno = S_ISREG(status.st_mode) ? EFBIG : EINVAL;
        return std::nullopt;
    }
    std::string content(status.st_size, '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t got = ::read(descriptor, content.data() + done, content.size() - done);
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got == 0) content.resize(done);
        if (got > 0) done += got;
    }
    return content;
}

}  // namespace

std::optional<std::string> Files::read(const Path& file) const {
    // Without blocking, or a pipe under that name would hang the app.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    auto content = readAll(descriptor);
    ::close(descriptor);
    return content;
}

bool Files::write(const Path& file, std::string_view content, Sync sync) const {
    if (file.empty()) return false;

    // A name of its own for each write, as two downloads of one page may end together.
    std::string scratch = (file.parent_path() / kScratchPrefix).string() + "XXXXXX";
    const int descriptor = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    const bool filled = writeAll(descriptor, content) && (sync == Sync::No || ::fsync(descriptor) == 0);
    if (::close(descriptor) == 0 && filled && rename(scratch, file)) return true;

    const int cause = errno;
    ::unlink(scratch.c_str());
    errno = cause;
    return false;
}

bool Files::rename(const Path& from, const Path& to) const {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::makeFolder(const Path& folder) const {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) return false;
    fs::permissions(folder, fs::perms::owner_all, error);
    return true;
}

bool Files::remove(const Path& path) const {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
            remove(entry->path());
        }
    }
    return fs::remove(path, error);
}

void Files::removeScratchFiles(const Path& folder) const {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const Path& path = entry->path();
        if (path.filename().native().starts_with(kScratchPrefix)) ::unlink(path.c_str());
    }
}

bool Files::exists(const Path& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

std::string Files::reason() {
    return std::generic_category().message(errno);
}

}  // namespace zel
