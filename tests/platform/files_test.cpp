/*
 * Writes, reads and removes real files in a temporary folder to pin down what is left on disk
 * after a failure or a removal. A write either replaces the whole file or leaves the old one as it
 * was.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "tests/host/temp_folder.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedWriteLeavesTheOldFileAndNoScratch) {
    struct FailingRename : Files {
        // Stands in for a disk that fails at the last step, when the new content is to take the
        // old file's place.
        bool rename(const Path&, const Path&) const override { return false; }
    };
    const test::TempFolder folder;
    const Files files;
    ASSERT_TRUE(files.write(folder / "a", "old", Sync::Yes));

    EXPECT_FALSE(FailingRename().write(folder / "a", "new"));
    EXPECT_FALSE(files.write(folder / "missing/a", "new"));

    EXPECT_EQ(files.read(folder / "a"), "old");
    // The one entry is "a" itself, so neither failed write left anything beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(files.read(folder.path()), std::nullopt);
}

TEST(Files, FoldersAreTheOwnersAloneAndRemovalFollowsNoLink) {
    const test::TempFolder folder;
    const Files files;
    ASSERT_TRUE(files.makeFolder(folder / "book/inner"));
    EXPECT_EQ(fs::status(folder / "book/inner").permissions(), fs::perms::owner_all);
    files.makeFolder(folder / "outside");
    files.write(folder / "outside/keep", "");
    // One link lies inside the folder to be removed and one is removed directly. Both lead to the
    // same outside file, which must survive.
    fs::create_directory_symlink(folder / "outside", folder / "book/link");
    fs::create_directory_symlink(folder / "outside", folder / "link");

    EXPECT_TRUE(files.remove(folder / "book"));
    EXPECT_TRUE(files.remove(folder / "link"));

    EXPECT_FALSE(files.exists(folder / "book"));
    EXPECT_TRUE(files.exists(folder / "outside/keep"));
}

}  // namespace
}  // namespace zel
