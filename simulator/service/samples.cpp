/*
 * Describes five invented books as manuscripts and turns each into a loan with an access code. A
 * manuscript holds the catalogue data together with what the typesetter needs: display title,
 * subtitle, scenery and prose. Publishing copies the catalogue data into a Book and attaches two
 * functions that draw a page or a thumbnail when called. No page is drawn while the list is built.
 */
#include "simulator/service/samples.h"

#include <QImage>

#include "simulator/service/png.h"
#include "simulator/service/typesetter.h"

namespace zel::sim {
namespace {

// In pixels. A page of 1275 by 1650 shrinks to 240 by about 311.
constexpr int kThumbnailWidth = 240;
// Pages a second. Any slower, and the background download overtakes the conversion and ends in an alert.
constexpr double kConversionRate = 8;

// Both functions capture the manuscript by value, because the argument is a temporary that is gone
// before a page is asked for. Its prose is only a pointer, so that object must outlive the book.
// Nothing is cached: each call draws the page anew, and a thumbnail costs a full page and the
// scaling.
Book publish(const Manuscript& manuscript) {
    Book book = manuscript.book;
    book.pageImage = [manuscript](int n) { return encodePng(drawPage(manuscript, n)); };
    book.thumbnailImage = [manuscript](int n) {
        return encodePng(drawPage(manuscript, n).scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation));
    };
    return book;
}

// Chapters must be in ascending order of page, since the typesetter stops its search at the first
// one that begins too late. They start at page 5 because the cover, imprint, title page and
// contents take pages 1 to 4.
Manuscript lighthouse() {
    return {.book = {.bookcode = "gannet-rock",
                     .title = "The Keeper of Gannet Rock",
                     .author = "Maren Ashgrove",
                     .publisher = "Tern & Thimble",
                     .year = "2019",
                     .pages = 48,
                     .chapters = {{5, "The Last Ferry"},
                                  {12, "Ninety-One Steps"},
                                  {19, "A Change in the Weather"},
                                  {27, "Letters from the Mainland"},
                                  {35, "The Long Night"},
                                  {43, "Fair Wind Home"}}},
            .displayTitle = "The Keeper of\nGannet Rock",
            .subtitle = "A novel",
            .scenery = Scenery::Lighthouse};
}

Manuscript orchard() {
    return {.book = {.bookcode = "orchard-year",
                     .title = "A Year Among the Quinces",
                     .author = "Tobias Wrenfield",
                     .publisher = "Hollin Lane Press",
                     .year = "2021",
                     .pages = 33,
                     .chapters = {{5, "Blossom"}, {12, "The Long Grass"}, {19, "Windfalls"}, {27, "Bare Branches"}}},
            .displayTitle = "A Year Among\nthe Quinces",
            .subtitle = "Notes from a hillside",
            .scenery = Scenery::Orchard};
}

Manuscript rooftops() {
    return {.book = {.bookcode = "lamplighter",
                     .title = "The Lamplighter’s Almanac",
                     .author = "Ines Calloway-Roth",
                     .publisher = "Small Hours Editions",
                     .year = "2023",
                     .pages = 60,
                     .chapters = {{5, "Dusk"},
                                  {15, "The Street of Clocks"},
                                  {26, "Midnight"},
                                  {38, "What the Baker Saw"},
                                  {50, "First Light"}}},
            .displayTitle = "The Lamplighter’s\nAlmanac",
            .subtitle = "Stories for the small hours",
            .scenery = Scenery::Rooftops};
}

// The full title is too long for the large type of the cover, so the display title carries its
// first part and the subtitle the rest.
Manuscript mountains() {
    return {.book = {.bookcode = "ferry-notes",
                     .title = "山水慢行筆記：一個擺渡人與十二座橋、四季風物的漫長故事",
                     .author = "沈聽嵐",
                     .publisher = "半窗書屋",
                     .year = "2022",
                     .pages = 27,
                     .chapters = {{5, "春水初生"}, {11, "橋下聽雨"}, {17, "秋山晚渡"}, {23, "雪夜歸舟"}}},
            .displayTitle = "山水慢行筆記",
            .subtitle = "一個擺渡人與十二座橋、四季風物的漫長故事",
            .scenery = Scenery::Mountains,
            .prose = &chineseProse()};
}

// Without chapters there is no contents page, and the text runs from page 4 to page 8 as a single
// section.
Manuscript paperBoat() {
    return {.book = {.bookcode = "paper-boat",
                     .title = "Paper Boat",
                     .author = "Odile Fenwarren",
                     .publisher = "Tern & Thimble",
                     .year = "2018",
                     .pages = 8},
            .displayTitle = "Paper Boat",
            .subtitle = "A short crossing",
            .scenery = Scenery::PaperBoat};
}

}  // namespace

// Only the third loan sets a conversion rate: its 60 pages at 8 a second take 7.5 seconds.
std::vector<Loan> sampleLoans() {
    using enum Loan::Lender;
    return {
        {.code = "1001", .lender = Licence, .book = publish(lighthouse())},
        {.code = "1002", .lender = ReaderApp, .book = publish(orchard())},
        {.code = "1003", .lender = Licence, .book = publish(rooftops()), .pagesConvertedPerSecond = kConversionRate},
        {.code = "1004", .lender = ReaderApp, .book = publish(mountains())},
        {.code = "1005", .lender = Licence, .book = publish(paperBoat())}};
}

}  // namespace zel::sim
