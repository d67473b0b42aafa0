// The image files that the benchmarks' books are made of: a few pages of 1275 x 1650, which a book repeats.
#pragma once

#include <QImage>

#include "platform/files.h"
#include "tests/host/temp_folder.h"

namespace zel::bench {

/// A mixed book has two text pages and two noisy colour scans in turn.
enum class Print { Text, Scans, Mixed };

class Pages {
public:
    Pages();

    Path page(Print print, int n) const;
    Path thumbnail() const { return folder_ / "thumbnail.png"; }
    /// A text page and a thumbnail with a patch in the middle, by which another process can tell them on the screen.
    Path markedPage() const { return folder_ / "marked.png"; }
    Path markedCover() const { return folder_ / "cover.png"; }

private:
    test::TempFolder folder_;
};

/// Whether a row of pixels runs across the middle of the patch, however faint that is and whatever shines through.
bool showsMark(const QImage& row);

/// How long Qt alone takes to decode the file.
double decodeTime(const Path& file);

}  // namespace zel::bench
