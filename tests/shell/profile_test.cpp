/*
 * Runs BookProfile on a temporary folder and compares the files it leaves behind: the loan records
 * in bookprofile.txt, the chapters in each book's folder and the preferences in syspara.txt. The
 * fixture creates the book's folder and the initial profile, and the tests then write records from
 * `info` and read them back through the class or from disk. Several plant damaged contents or make
 * file operations fail, to show that data the class cannot understand is kept.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "shell/bookprofile.h"
#include "tests/host/temp_folder.h"
#include "tests/host/test_device.h"

namespace zel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Profile : public testing::Test {
protected:
    Profile() {
        files.makeFolder(documents / "B1");
        profile.initial_bookprofile();
    }

    // Reads from disk each time, so it shows what a restart would find. The file must exist.
    Json stored() const { return Json::parse(*files.read(documents / "bookprofile.txt")); }
    void store(const std::string& text) const { files.write(documents / "bookprofile.txt", text); }

    // The order of these members matters: each of documents and profile is initialised from
    // members above it.
    test::TempFolder root;
    Path documents = root / "documents";
    test::TestFiles files;
    BookProfile profile{files, documents, [](const std::string&) {}};
    Json info = Json::parse(R"({"bookcode": "B1", "pages": 30, "title": "T", "author": "A", "publisher": "P",
        "year": "1999", "chapter": 2, "chapter1": "1|1|x|One", "chapter2": "2|17|x|Two"})");
};

TEST_F(Profile, ALoanIsRecordedAndRenewedInPlace) {
    profile.writeRecord(info, "1000");
    // The first element is a fixed record that belongs to no loan, so loans start at index 1.
    EXPECT_EQ(stored()[0].size(), 14);
    EXPECT_EQ(stored()[0]["expired"], "true");
    // The types are part of the format: the page count keeps the type in which it came, and the
    // first loan count is text.
    Json record = Json::parse(R"({"bookcode": "B1", "bookmark": "false", "page": 30, "purchase": "true/false",
        "title": "T", "author": "A", "publisher": "P", "year": "1999", "lastpage": "1", "expirytime": "1000",
        "expired": "false", "loancount": "1", "download": false, "chapter": 2})");
    EXPECT_EQ(stored()[1], record);
    EXPECT_EQ(files.read(documents / "B1/B1.txt"), "1|1|x|One\n2|17|x|Two\n");

    profile.updatebookmark("B1", ",3,10,25");
    info.update({{"pages", "31"}, {"title", "Other"}, {"chapter", 0}});
    profile.writeRecord(info, "2000");
    profile.initial_bookprofile();

    // A renewal takes over the page count and the end of the loan and raises the loan count, now a
    // number. The bookmarks stay, and so does the old title, although `info` brought another.
    record.update({{"bookmark", ",3,10,25"}, {"page", "31"}, {"expirytime", "2000"}, {"loancount", 2}});
    EXPECT_EQ(stored(), Json::array({stored()[0], record}));
    EXPECT_THAT(profile.readbookmark("B1"), ElementsAre(3, 10, 25));
    EXPECT_EQ(files.read(documents / "B1/B1.txt"), "");

    // The empty code must not match the first record, which is the one left at the end.
    profile.DeleteBook("");
    profile.DeleteBook("B1");
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(Profile, ADamagedProfileIsMovedAsideAndNeverOverwritten) {
    // A text cut off midway, an object where an array belongs, and nesting deep enough to exhaust
    // the stack of a parser that recurses without limit.
    const std::vector<std::string> damaged{"[{\"bookcode\": \"cut", "{}", std::string(100000, '[')};
    for (const std::string& text : damaged) {
        store(text);
        // Changing or deleting a record leaves a damaged file where it is. Only writeRecord, which
        // has something new to store, moves it aside and starts a fresh profile.
        profile.updatebookmark("B1", ",1");
        profile.DeleteBook("B1");
        EXPECT_EQ(files.read(documents / "bookprofile.txt"), text);
        profile.writeRecord(info, "1000");
        EXPECT_EQ(stored()[1]["bookcode"], "B1");
    }
    // Each damaged file gets the next free number, so an earlier one is not replaced.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(files.read(documents / ("bookprofile-damaged-" + std::to_string(n) + ".txt")), damaged[n - 1]);
    }

    store("precious");
    // With the move itself failing, the new loan is given up rather than written over the old
    // contents.
    files.fails = [](const std::string&, const Path& path) {
        return path.string().find("damaged") != std::string::npos;
    };
    profile.writeRecord(info, "1000");
    EXPECT_EQ(files.read(documents / "bookprofile.txt"), "precious");
}

TEST_F(Profile, StrangeElementsAndUnknownKeysSurviveARewrite) {
    // The loan is the fifth element, at index 4, and has fields of the wrong type. It must be
    // found there and updated in place, without shifting or dropping the others.
    store(R"([{}, 7, null, ["x"], {"bookcode": "B1", "bookmark": [1], "loancount": {}, "note": "mine"}])");
    EXPECT_THAT(profile.readbookmark("B1"), IsEmpty());
    profile.writeRecord(info, "1000");
    // A piece that is no number is skipped on reading, and the ones after it still count.
    profile.updatebookmark("B1", ",2,x,5");
    profile.verifyExpired(WallTime{});

    EXPECT_EQ(stored().size(), 5);
    EXPECT_EQ(stored()[1], 7);
    EXPECT_EQ(stored()[4]["note"], "mine");
    EXPECT_THAT(profile.readbookmark("B1"), ElementsAre(2, 5));
}

TEST_F(Profile, LoansExpireAWeekAfterTheirEndInMilliseconds) {
    const WallTime end{std::chrono::seconds(1'700'000'000)};
    profile.writeRecord(info, "1700000000000");
    // Exactly seven days after the end the loan still holds; one second more ends it. Note the
    // sense of the result: checkBookExpired returns true while the book may be read.
    profile.verifyExpired(end + std::chrono::days(7));
    EXPECT_TRUE(profile.checkBookExpired("B1"));
    profile.verifyExpired(end + std::chrono::days(7) + std::chrono::seconds(1));
    EXPECT_FALSE(profile.checkBookExpired("B1"));
}

TEST_F(Profile, ChaptersAreThoseThatCanBeRead) {
    files.write(documents / "B1/B1.txt", "1|1|x|One\n");
    EXPECT_THAT(profile.readchapter("B1"), IsEmpty()) << "there is no loan record yet";

    // The count of 1e18 must not drive a loop. Entries need a numeric page in the second field and
    // a title in the fourth, so chapter4 and chapter5 are left out, while chapter10 passes despite
    // its odd first field and the extra one at the end. The missing chapter3 stops nothing.
    info.update(
        {{"chapter", 1e18}, {"chapter4", "4|nine|x|No page"}, {"chapter5", "5|9"}, {"chapter10", "a|20||Ten|z"}});
    profile.writeRecord(info, "1000");
    EXPECT_THAT(profile.readchapter("B1"), ElementsAre(Chapter{"One", 1}, Chapter{"Two", 17}, Chapter{"Ten", 20}));
}

TEST_F(Profile, ABookCodeThatIsNoPlainNameTouchesNothing) {
    // Any file operation at all fails the test, so these codes have to be refused before a path is
    // built from them and used.
    files.fails = [](const std::string& operation, const Path& path) {
        ADD_FAILURE() << operation << ' ' << path;
        return true;
    };
    for (const char* code : {"", ".", "..", "../B1", "a\\b", "a\nb"}) {
        info["bookcode"] = code;
        profile.writeRecord(info, "1000");
        EXPECT_THAT(profile.readchapter(code), IsEmpty());
    }
}

TEST_F(Profile, TheFirstPreferenceOnlyCreatesItsFile) {
    // The value passed is not stored when the file is missing: it is created with "on", and only
    // the second call writes "off".
    profile.setSystemParameter("flipeffect", "off");
    EXPECT_EQ(files.read(documents / "syspara.txt"), R"({"flipeffect":"on"})");
    profile.setSystemParameter("flipeffect", "off");
    EXPECT_EQ(profile.getSystemParameter("flipeffect"), "off");

    // Valid JSON but no object: nothing can be stored in it, and it is not overwritten.
    files.write(documents / "syspara.txt", "[]");
    profile.setSystemParameter("flipeffect", "on");
    EXPECT_EQ(files.read(documents / "syspara.txt"), "[]");
    EXPECT_EQ(profile.getSystemParameter("flipeffect"), std::nullopt);
}

}  // namespace
}  // namespace zel
