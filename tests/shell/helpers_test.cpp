/*
 * Checks the small helpers of the shell one by one: splitting and number parsing, list positions,
 * the daily scrambling table, time stamps and the settings loader. Most run on plain values; the
 * scrambler gets a test device with a clock that can be set, and the settings are loaded from real
 * files through a test host.
 */
#include <gmock/gmock.h>

#include "shell/qotools.h"
#include "shell/text.h"
#include "shell/time_stamp.h"
#include "tests/host/host.h"

namespace zel {
namespace {

using namespace std::chrono;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Text, SplitDropsOnlyAnEmptyFirstPiece) {
    using Pieces = std::vector<std::string>;
    // A separator ends a piece and opens none after it. So ",," holds two empty pieces, of which
    // the first is dropped, and "a,,b," has no fourth. Bookmark lists such as ",3,10" rely on the
    // dropped first piece.
    const std::vector<std::pair<std::string, Pieces>> cases{
        {"", {}}, {",", {}}, {",,", {""}}, {",3,10", {"3", "10"}}, {"a,,b,", {"a", "", "b"}}};
    for (const auto& [text, pieces] : cases) EXPECT_EQ(split(text, ','), pieces) << text;
}

TEST(Text, OnlyWholeTextsAreNumbers) {
    EXPECT_EQ(toWholeNumber(" 12\n"), 12);
    // Large values are capped at a thousand million, while "1e999", too large for a double, is no
    // number at all.
    EXPECT_EQ(toWholeNumber("1e300"), 1'000'000'000);
    for (const char* text : {"", "12x", "1.5", "nan", "inf", "1e999"}) EXPECT_FALSE(toWholeNumber(text)) << text;
}

TEST(Lists, PositionsCountFromOne) {
    std::vector list{4, 7, 4};
    // Only the first match is removed, and its position is returned; 0 means that nothing was
    // found.
    EXPECT_EQ(qotools::deleteone(4, list), 1);
    EXPECT_EQ(qotools::deleteone(9, list), 0);
    EXPECT_THAT(list, ElementsAre(7, 4));
    EXPECT_TRUE(qotools::creatonelist(0, -1).empty());

    Group group;
    const auto first = group.add<Group>();
    group.add<Group>();
    // Inserting a child the group already has moves it to the end, so its position changes from 1
    // to 2.
    group.insert(first);
    EXPECT_EQ(qotools::getpos2(first, group), 2);
    EXPECT_EQ(qotools::getpos2(std::make_shared<Group>(), group), 0);
}

TEST(Scrambler, TheTableFollowsTheDayInUTC) {
    const Settings settings{.gKeyList = "ab-", .gValueList1 = "b-a", .gValueList2 = "-ab", .gValueList3 = "ba-"};
    test::TestDevice device;
    // At 17:00 UTC on 30 April it is already 1 May on this device, yet the table for 30 % 3 = 0
    // applies, not the one for 1 % 3 = 1. The "/" is not in the key list and passes unchanged.
    device.offset = hours(8);
    const Scrambler scrambler(settings, device);
    const std::vector<std::pair<sys_seconds, std::string>> cases{{sys_days(2026y / 4 / 30) + 17h, "b-a/"},
                                                                 {sys_days(2026y / 5 / 1), "-ab/"},
                                                                 {sys_days(2026y / 5 / 31), "-ab/"},
                                                                 {sys_days(2028y / 2 / 29) + 23h, "ba-/"}};
    for (const auto& [time, scrambled] : cases) {
        device.time = time;
        EXPECT_EQ(scrambler.encryption("ab-/"), scrambled);
    }
    // The time is taken as the device's local time and the zone in the text is ignored: 08:00 less
    // 8 hours is midnight UTC.
    EXPECT_EQ(makeTimeStamp("2026-05-01T08:00:00+01:00", device), sys_days(2026y / 5 / 1));
    EXPECT_EQ(makeTimeStamp("2026-02-30T08:00:00Z", device), std::nullopt);
}

TEST(Settings, AreOverriddenKeyByKeyAndNameWhatIsWrong) {
    test::Host host;
    host.load();
    const auto load = [&](const std::string& text) {
        host.write("mine.json", text);
        return loadSettings(host.files, host.platform().folders.resources / "settings.json",
                            host.documents() / "mine.json");
    };
    const Settings settings = load(R"({"portalServer": "http://portal.example/"})");
    EXPECT_EQ(settings.gReaderAppURL(), "http://portal.example/quenlo/readerapp/");
    // A key that mine.json leaves out keeps its value from settings.json.
    EXPECT_EQ(settings.licenceServer, host.settings.licenceServer);

    // In turn: broken JSON, a scheme that is not accepted, a number where text belongs, a table
    // that repeats one symbol, and a key with the wrong case. The error must name the file and,
    // where there is one, the key.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[", "JSON"},
        {R"({"helpServer": "ftp://x"})", "helpServer"},
        {R"({"defaultRequestCode": 123456})", "defaultRequestCode"},
        {R"({"gValueList2": ")" + std::string(63, 'a') + "\"}", "gValueList2"},
        {R"({"portalserver": "http://x"})", "portalserver"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { load(bad.first); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr("mine.json"), HasSubstr(bad.second))));
    }
}

}  // namespace
}  // namespace zel
