/*
 * Checks how raw answer bodies are turned into decisions: whether a conversion is far enough
 * along, whether metadata is usable, and what a bare word means for a return, a registration or a
 * loan. Tables of bodies go straight into the reading and judging functions, without an app, a
 * network or a clock.
 */
#include "library/answers.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(Answers, ConversionIsOverWhenCompleteOrTwentyPagesIn) {
    const std::pair<const char*, bool> cases[] = {{R"("cvtpage":20,"allpage":350)", true},
                                                  {R"("cvtpage":"12","allpage":12)", true},
                                                  {R"("cvtpage":19,"allpage":350)", false},
                                                  {R"("cvtpage":"soon","allpage":350)", false},
                                                  {R"("allpage":0)", false},
                                                  {"", true}};
    // The empty entry makes the body [{}], which must count as over, while an unreadable cvtpage
    // or an allpage on its own must not.
    for (const auto& [keys, over] : cases) {
        EXPECT_EQ(ConvertStatus::read(std::string("[{") + keys + "}]").value().over(), over) << keys;
    }
}

TEST(Answers, MetadataNeedsAPlainBookCodeAndASanePageCount) {
    const auto arrived = [](const std::string& bookcode, const std::string& pages) {
        return Metadata::read(R"([{"bookcode":")" + bookcode + R"(","pages":)" + pages + "}]").has_value();
    };
    for (const char* pages : {"1", "\"30\"", "100000"}) EXPECT_TRUE(arrived("B1", pages)) << pages;
    for (const char* pages : {"0", "-3", "2.5", "100001", "1e300", "\"\"", "\"many\"", "null", "[4]"}) {
        EXPECT_FALSE(arrived("B1", pages)) << pages;
    }
    // The last entry stands in the JSON as two backslashes, which decode to a single one between
    // the letters.
    for (const char* bookcode : {"", ".", "..", "../x", "a\\\\b"}) EXPECT_FALSE(arrived(bookcode, "3")) << bookcode;
}

TEST(Answers, WordsAreComparedWhole) {
    // The newline counts as part of the word, so this is not read as an ok.
    EXPECT_EQ(judgeReturn("ok\n"), ReturnOutcome::Declined);
    EXPECT_EQ(judgeRegistration("failed"), Registration::Unsettled);
    EXPECT_EQ(judgeLoanCheck(Family::Licence, "true"), Standing::Ended);
    for (const char* body : {"false", "invalid", "ok", "\"true\""}) {
        EXPECT_NE(judgeLoanCheck(Family::Licence, body), Standing::Ended) << body;
    }
    EXPECT_EQ(judgeLoanCheck(Family::ReaderApp, "[{}]"), Standing::Ended);
}

TEST(Answers, AnEndlessTextIsCutBetweenCharacters) {
    std::string title;
    // The character takes three bytes in UTF-8, 15000 in all, so a cut at an arbitrary byte could
    // leave a broken one at the end.
    for (int n = 0; n < 5000; ++n) title += "書";
    const std::string cut = abridged(title);
    EXPECT_LT(cut.size(), title.size());
    EXPECT_TRUE(cut.ends_with("書"));
}

}  // namespace
}  // namespace zel
