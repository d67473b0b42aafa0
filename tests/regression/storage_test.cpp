// Losses that the soak found when a file operation failed or the app was killed.
#include <nlohmann/json.hpp>

#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

class Storage : public Reading {
protected:
    // The hook looks at this flag on each operation, so a test can switch the failure on and off
    // midway.
    bool profileIsUnreadable = false;

    Storage() {
        files.fails = [this](const std::string& operation, const Path& path) {
            return profileIsUnreadable && operation == "read" && path.filename() == "bookprofile.txt";
        };
    }
};

TEST_F(Storage, FailedReadsDoNotCostTheOtherLoans) {
    for (const int failedReads : {1, 2, 10}) {
        SCOPED_TRACE(failedReads);
        Files().remove(documents());
        borrow({});
        const auto before = read("bookprofile.txt");
        log.clear();
        // The counter lives in the stored lambda and falls with each read of any file: with 2, the
        // first two reads fail and the third goes through. This replaces the hook set by the
        // constructor.
        files.fails = [left = failedReads](const std::string& operation, const Path&) mutable {
            return operation == "read" && left-- > 0;
        };
        shell().gProfile.writeRecord({{"bookcode", "B2"}, {"pages", 3}}, "4000000000000");
        files.fails = nullptr;

        EXPECT_TRUE(shell().gProfile.checkBookExpired("B1"));
        EXPECT_FALSE(read("bookprofile-damaged-1.txt"));
        // One failure is overcome by another read. From two on, the write is given up and the file
        // stays as it was.
        if (failedReads == 1) {
            EXPECT_TRUE(shell().gProfile.checkBookExpired("B2"));
        } else {
            EXPECT_EQ(read("bookprofile.txt"), before) << "a read that fails says nothing of what the file holds";
            EXPECT_THAT(log, testing::Contains("writeRecord file error"));
        }
        launch();
        EXPECT_TRUE(shows("frame B1"));
    }
}

TEST_F(Storage, ANewBookmarkKeepsThoseThatCouldNotBeReadAtTheOpening) {
    borrow({});
    shell().gProfile.updatebookmark("B1", ",4,7");
    profileIsUnreadable = true;
    // The reader opens without the bookmarks 4 and 7. The tap on page 1 must therefore add to what
    // the file holds, not write back the reader's own empty list.
    enterReader();
    settle();
    profileIsUnreadable = false;
    tap("i_bookmark01.png");
    EXPECT_THAT(shell().gProfile.readbookmark("B1"), ElementsAre(1, 4, 7));
}

TEST_F(Storage, ABookWithAllItsPagesStillGetsItsCover) {
    service.lend({.code = "1001", .book = {.pages = 3}});
    launch();
    // Thumbnails fail until the reader is on screen, so the cover has to be obtained after the
    // pages are complete.
    network.intercept = [this](Exchange& exchange) {
        exchange.fails = exchange.has("thumbnail") && scene() != kReaderScene;
    };
    type("1001");
    tap("yes_btn");
    ASSERT_TRUE(advanceUntil([this] { return scene() == kReaderScene; }));
    settle();
    closeBook();
    EXPECT_TRUE(shows("frame B1"));
}

TEST_F(Storage, WritesThatAKillCutShortAreSweptUpAtTheNextStart) {
    // All three hold the same text, so the sweep must go by the name: only the .scratch- files may
    // disappear, in the book's folder too.
    for (const char* file : {".scratch-a1B2c3", "B1/.scratch-d4E5f6", "B1/1.png"}) write(file, "half");
    launch();
    EXPECT_FALSE(read(".scratch-a1B2c3") || read("B1/.scratch-d4E5f6"));
    EXPECT_TRUE(read("B1/1.png"));
}

TEST_F(Storage, AFailedReadOfTheCodeDoesNotEndTheLoan) {
    borrow({});
    // Any operation on six.txt fails. That must not be taken for a missing code, which would end
    // the loan.
    files.fails = [](const std::string&, const Path& path) { return path.filename() == "six.txt"; };
    launch();
    EXPECT_TRUE(shows("frame B1"));
    EXPECT_FALSE(shows("Returned"));
}

}  // namespace
}  // namespace zel::test
