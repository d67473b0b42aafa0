// Files and folders. Nothing throws; a file is replaced whole or not at all.
// It keeps no state, so worker threads may share it; it is virtual so that tests can make any operation fail.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

using Path = std::filesystem::path;

struct Folders {
    Path documents;
    Path resources;
    Path temporary;
};

/// Whether a write must survive a power cut, which costs a wait for the disk.
enum class Sync { No, Yes };

class Files {
public:
    virtual ~Files() = default;

    /// Nothing if it cannot be read, is no regular file or is too large to be one of ours.
    virtual std::optional<std::string> read(const Path& file) const;
    /// Through a scratch file beside it and a rename. The folder must exist.
    virtual bool write(const Path& file, std::string_view content, Sync sync = Sync::No) const;
    virtual bool rename(const Path& from, const Path& to) const;
    /// Makes the folder and any above it, the folder itself for its owner alone. True if it is there afterwards.
    virtual bool makeFolder(const Path& folder) const;
    /// Removes a file, or a folder with all in it, as far as it can. A link is removed, never followed.
    virtual bool remove(const Path& path) const;

    /// Removes what writes left under `folder` when the app was killed. No write may be under way.
    void removeScratchFiles(const Path& folder) const;

    bool exists(const Path& path) const;
    /// Why the last operation of this thread failed, for the log.
    static std::string reason();
};

}  // namespace zel
