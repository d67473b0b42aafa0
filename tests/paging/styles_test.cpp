// Where the two readers part ways. Both turn and zoom their pages with the same code, each in a style of its own: one
// row for each reader, and for each a behaviour that a patron watches frame by frame.
#include "tests/online_reader/fixture.h"
#include "tests/reader/fixture.h"

namespace zel::test {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr int kPages = 10;
constexpr double kSpreadPageRate = 640.0 / 300;  // of a page of a spread, on the desktop

/// Either reader with a book of pages of 300 x 400, so that on the desktop a lone page covers the screen.
class Patron {
public:
    struct Book {
        int at = 5;
        Orientation orientation = kPortrait;
        bool curl = false;
        std::optional<int> missing;  ///< a page that never comes
    };

    virtual ~Patron() = default;
    virtual Host& host() = 0;
    virtual void open(const Book& book) = 0;
    /// With the reader's own controls. The turn has only begun.
    virtual void jumpTo(int page) = 0;
};

class BookReaderPatron : public Patron {
public:
    Host& host() override { return patron_; }

    void open(const Book& book) override {
        patron_.borrow({.pages = kPages, .at = book.at, .orientation = book.orientation, .curl = book.curl});
        if (book.missing) {
            patron_.device.connection.isConnected = false;
            patron_.files.remove(patron_.documents() / "B1" / (std::to_string(*book.missing) + ".png"));
        }
        patron_.enterReader();
        patron_.advance(500ms);
    }

    void jumpTo(int page) override { patron_.slideTo(page); }

private:
    ReadingPatron patron_;
};

class OnlineReaderPatron : public Patron {
public:
    Host& host() override { return patron_; }

    void open(const Book& book) override {
        if (book.missing) {
            patron_.network.intercept = [path = pagePath(*book.missing)](Exchange& exchange) {
                exchange.fails |= exchange.path == path;
            };
        }
        patron_.open({.pages = kPages,
                      .at = book.at,
                      .orientation = book.orientation,
                      .effect = book.curl ? FlipType::Curl : FlipType::Slide});
    }

    void jumpTo(int page) override {
        patron_.openBars();
        patron_.tap(patron_.thumbnail(page).center());
    }

private:
    OnlinePatron patron_;
};

/// The shadow under a single leaf, as against the leaf.
struct Shadow {
    double lead;      ///< how much faster than the leaf it folds in
    double lift;      ///< how far its free corner rises for each unit that the leaf's rises
    bool hingeLifts;  ///< its whole bottom edge rises, not only the free corner
};

// The shadow is 0.98 of the page's size, and its corner rises a quarter as far as the leaf's, measured on the page's
// width or, as the online reader has it while a leaf folds away by itself, on its height: 4/3 of the width here.
constexpr double kShadowLift = 0.25 * 0.98;
constexpr double kShadowLiftByHeight = kShadowLift * 4 / 3;

struct Style {
    const char* reader;
    std::function<std::unique_ptr<Patron>()> patron;
    double jumpStep;           ///< units a frame, of a single leaf's edge
    double slideShare;         ///< of the remaining way, a frame
    double slideSnap;          ///< units; a shorter step brings the pages to rest
    double spreadReleaseStep;  ///< the leaf's own pixels a frame, once a spread's curl is let go
    double easeShare;          ///< of the way back to the fit place a frame, once a pinch near the fit size is let go
    Shadow dragged;
    Shadow foldingAway;
    Size whiteSheet;  ///< on screen, for a spread's left-hand page
};

template <typename Reader>
std::unique_ptr<Patron> make() {
    return std::make_unique<Reader>();
}

const std::vector<Style> kStyles{
    {.reader = "book reader",
     .patron = make<BookReaderPatron>,
     .jumpStep = 200,
     .slideShare = 0.5,
     .slideSnap = 2,
     .spreadReleaseStep = 220,
     .easeShare = 0,  // it stays zoomed
     .dragged = {.lead = 1, .lift = kShadowLift, .hingeLifts = false},
     .foldingAway = {.lead = 1.1, .lift = kShadowLift, .hingeLifts = false},
     .whiteSheet = {640, 960}},  // half the content area
    {.reader = "online reader",
     .patron = make<OnlineReaderPatron>,
     .jumpStep = 140,
     .slideShare = 0.4,
     .slideSnap = 1,
     .spreadReleaseStep = 220,
     .easeShare = 1.0 / 6,
     .dragged = {.lead = 1, .lift = kShadowLift, .hingeLifts = true},
     .foldingAway = {.lead = 1.02, .lift = kShadowLiftByHeight, .hingeLifts = false},
     .whiteSheet = {640, 400 * kSpreadPageRate}},  // like the page beside it
};

/// Page 5 is the leaf. At rest it covers the screen, and the shadow 0.98 of it from the same left edge.
void expectShadow(const Host& host, const Shadow& expected) {
    const Quad leaf = host.shape("book5").value().quad;
    const Quad mask = host.shape("mask").value().quad;
    const Size shadow = kPortraitContent * 0.98;
    const double shadowBottom = host.screen().centerY() + shadow.height / 2;
    const double leafFolded = (kPortraitContent.width - leaf.topRight.x) / kPortraitContent.width;
    EXPECT_NEAR((shadow.width - mask.topRight.x) / shadow.width, expected.lead * leafFolded, 0.001);
    EXPECT_NEAR(shadowBottom - mask.bottomRight.y, expected.lift * (kPortraitContent.height - leaf.bottomRight.y),
                0.01);
    EXPECT_EQ(mask.bottomLeft.y < shadowBottom - 0.01, expected.hingeLifts);
}

using Behaviour = std::function<void(Patron& patron, Host& host, const Style& style)>;

const std::vector<std::pair<const char*, Behaviour>> kBehaviours{
    {"a jump curls at its own speed",
     [](Patron& patron, Host& host, const Style& style) {
         patron.open({.curl = true});
         patron.jumpTo(8);
         host.frames(1);
         const double edge = host.find("book5").xMax;
         host.frames(1);
         EXPECT_NEAR(host.find("book5").xMax - edge, -style.jumpStep, 0.01);
     }},
    {"a slide closes a share of its way a frame until the step is too short",
     [](Patron& patron, Host& host, const Style& style) {
         patron.open({});
         host.down({700, 600});
         host.glide({700, 600}, {500, 600});
         host.up({500, 600});
         // Page 6 comes to rest with its left edge on the screen's, at 0.
         std::vector<double> expected{host.find("book6").xMin};
         EXPECT_NEAR(expected.front(), 760, 0.01) << "the row follows the finger";
         while (expected.back() != 0 && expected.size() < 100) {
             const double step = style.slideShare * expected.back();
             expected.push_back(step < style.slideSnap ? 0 : expected.back() - step);
         }
         expected.push_back(0);
         std::vector<double> seen{expected.front()};
         while (seen.size() < expected.size()) {
             host.frames(1);
             seen.push_back(host.find("book6").xMin);
         }
         EXPECT_THAT(seen, Pointwise(DoubleNear(0.01), expected));
     }},
    {"a spread's curl that is let go runs on at its own speed",
     [](Patron& patron, Host& host, const Style& style) {
         patron.open({.orientation = kLandscape, .curl = true});
         host.down({1200, 480});
         host.move({1170, 480});
         host.up({1170, 480});
         const double edge = host.find("book5").xMax;
         host.frames(1);
         EXPECT_NEAR(host.find("book5").xMax - edge, -style.spreadReleaseStep * kSpreadPageRate, 0.01);
     }},
    {"a spread pinched just beyond its fit size and let go",
     [](Patron& patron, Host& host, const Style& style) {
         patron.open({.orientation = kLandscape});
         host.pinch({500, 300}, 800, 832);
         EXPECT_NEAR(host.find("book5").width(), 1.04 * 640, 0.01);
         const double seam = host.find("book5").xMin;
         host.frames(1);
         EXPECT_NEAR(host.find("book5").xMin, seam + (host.screen().halfW - seam) * style.easeShare, 0.01);
     }},
    {"a single leaf's shadow, dragged and then folding away",
     [](Patron& patron, Host& host, const Style& style) {
         patron.open({.curl = true});
         host.down({900, 600});
         host.glide({900, 600}, {700, 600});
         expectShadow(host, style.dragged);
         host.up({700, 600});
         host.frames(1);
         expectShadow(host, style.foldingAway);
     }},
    {"a white sheet stands in for a missing page",
     [](Patron& patron, Host& host, const Style& style) {
         patron.open({.orientation = kLandscape, .missing = 4});
         const Rect sheet = host.find("blank4");
         EXPECT_NEAR(sheet.width(), style.whiteSheet.width, 0.01);
         EXPECT_NEAR(sheet.height(), style.whiteSheet.height, 0.01);
     }},
};

TEST(ReaderStyles, EachReaderTurnsZoomsAndStandsInForPagesInItsOwnWay) {
    for (const Style& style : kStyles) {
        for (const auto& [behaviour, check] : kBehaviours) {
            SCOPED_TRACE(std::string(style.reader) + ": " + behaviour);
            const auto patron = style.patron();
            check(*patron, patron->host(), style);
        }
    }
}

}  // namespace
}  // namespace zel::test
