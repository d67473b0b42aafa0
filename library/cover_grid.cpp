/*
 * Lays out the shelf's covers in pages and turns touches into a chosen book or a page change. The
 * places are computed once, and page_ times their number gives the first book on show. expect()
 * loads covers into a hidden group; setBooks() then takes the final list and has change_page()
 * build the visible nodes. A frame notes which book was touched, and onScroll() decides whether
 * that was a tap. Handlers and fades of a page live in pageScope_, which is cancelled before the
 * next page is built.
 */
#include "library/cover_grid.h"

#include "library/layout.h"
#include "platform/shapes.h"

namespace zel {
namespace {

constexpr double kPortraitStroke = 3;
constexpr double kLandscapeStroke = 4;
constexpr Color kFrameColor = Color::grey(0.8);
constexpr double kCoverMargin = 10;
constexpr Millis kCoverFade = 1s;
constexpr double kReturnedAlpha = 0.2;
constexpr double kCaptionSize = 25;
constexpr double kBandStroke = 3;
constexpr double kBandAlpha = 0.65;
constexpr double kLatestDate = 253402214400;  // seconds; the last day of the year 9999

Rect around(Point center, Size size) {
    return Rect::at(center - Point{size.width / 2, size.height / 2}, size);
}

/// Three by three, evenly spaced.
std::vector<Rect> portraitPlaces(Size area) {
    constexpr int kPerSide = 3;
    constexpr double kSquatShape = 0.7;  // width over height beyond which the height sets the size
    constexpr double kRowGap = 20;

    // An area of 800 by 1000 has the ratio 0.8 and gets cells of 231 by 330; one of 600 by 1000
    // gets 180 by 270. Three cells sized by the height need 0.693 of it as width, so they fit once
    // the ratio passes 0.7.
    const Size cell = area.width / area.height > kSquatShape ? Size{0.7, 1} * (0.33 * area.height)
                                                             : Size{1, 1.5} * (0.3 * area.width);
    // Three cells leave four equal gaps, counting both edges. A length of 600 with cells of 180
    // gives gaps of 15 and centres at 105, 300 and 495.
    const auto center = [](int index, double cellLength, double length) {
        const double gap = (length - kPerSide * cellLength) / (kPerSide + 1);
        return (index + 0.5) * cellLength + (index + 1) * gap;
    };
    std::vector<Rect> places;
    for (int row = 0; row < kPerSide; ++row) {
        for (int column = 0; column < kPerSide; ++column) {
            // Row by row, in the order in which the books fill the page. The frame is 20 lower
            // than its cell, which keeps the rows apart.
            places.push_back(around({center(column, cell.width, area.width), center(row, cell.height, area.height)},
                                    {cell.width, cell.height - kRowGap}));
        }
    }
    return places;
}

/// Five by two.
std::vector<Rect> landscapePlaces(Size area) {
    constexpr int kColumns = 5;
    constexpr int kRows = 2;
    constexpr double kTopMargin = 10;

    const Size frame = Size{0.65, 1} * (0.391 * area.height);
    // For a height of 1000 the frames are 391 high and the row centres lie at 255 and 745.
    const Size pitch{area.width / kColumns, 0.49 * area.height};
    std::vector<Rect> places;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            places.push_back(around({(column + 0.5) * pitch.width, (row + 0.5) * pitch.height + kTopMargin}, frame));
        }
    }
    return places;
}

std::string captionOf(const ShelfBook& book, const Device& device) {
    using namespace std::chrono;
    if (!book.onLoan()) return "Returned";
    // A missing end becomes -1 and so falls under "On loan", as does a date too late for a
    // four-digit year.
    const double loanEnd = book.loanEnd().value_or(-1);
    if (loanEnd < 0 || loanEnd > kLatestDate) return "On loan";

    const WallTime end{seconds(static_cast<seconds::rep>(loanEnd))};
    // The offset is added before rounding down to days, so the date is the local one. An end at
    // 23:30 UTC on 31 May 2024, two hours ahead of UTC, reads "Until 2024-6-1".
    const year_month_day date{floor<days>(end + device.utcOffset(end))};
    return "Until " + std::to_string(static_cast<int>(date.year())) + '-' +
           std::to_string(static_cast<unsigned>(date.month())) + '-' +
           std::to_string(static_cast<unsigned>(date.day()));
}

}  // namespace

CoverGrid::CoverGrid(Shell& shell, Group& parent, std::function<void(const ShelfBook&)> chosen)
    : shell_(shell),
      chosen_(std::move(chosen)),
      scrollView_(parent.add<ScrollView>(shell.platform.loop, belowNaviBar(shell), ScrollView::Axes::Both)),
      pageScope_(shell.platform.loop),
      scope_(shell.platform.loop) {
    const bool landscape = shell.platform.viewport().landscape();
    // Chosen once, for the present orientation and view size. A turned screen needs a new grid.
    places_ = landscape ? landscapePlaces(scrollView_->size()) : portraitPlaces(scrollView_->size());
    frameStroke_ = landscape ? kLandscapeStroke : kPortraitStroke;
    scrollView_->name = "RentScrollView";
    scrollView_->onScroll(scope_, [this](const ScrollEvent& event) { onScroll(event); });
}

std::size_t CoverGrid::lastPage() const {
    // With nine places, 9 books end on page 0 and 10 on page 1. The test for an empty list keeps
    // the unsigned subtraction from wrapping.
    return books_.empty() ? 0 : (books_.size() - 1) / places_.size();
}

void CoverGrid::expect(const std::vector<ShelfBook>& books) {
    expected_->visible = false;
    expected_->clear();
    std::size_t index = page_ * places_.size();
    for (const Rect& place : places_) {
        if (index < books.size()) addCover(*expected_, books[index++], place, Decode::Ahead);
    }
}

void CoverGrid::setBooks(std::vector<ShelfBook> books) {
    books_ = std::move(books);
    // The new list may be shorter: with nine places, going from 19 books to 18 moves page 2 back
    // to 1.
    page_ = std::min(page_, lastPage());
    change_page();
    // Cleared last, so that the covers loaded ahead are still held while change_page() loads its
    // own.
    expected_->clear();
}

void CoverGrid::change_page() {
    pageScope_.cancel();
    // A remembered index could belong to the former list.
    touched_.reset();
    scrollView_->content().clear();
    std::size_t index = page_ * places_.size();
    for (const Rect& place : places_) {
        if (index < books_.size()) addBook(index++, place);
    }
}

void CoverGrid::addBook(std::size_t index, const Rect& place) {
    const ShelfBook& book = books_[index];
    Group& content = scrollView_->content();

    const auto frame = content.add<Box>(place);
    frame->name = "frame " + book.bookcode;
    frame->cornerRadius = 1;
    frame->stroke = kFrameColor;
    frame->strokeWidth = frameStroke_;
    // Holds an index into books_, which stays right because setBooks() rebuilds the page whenever
    // it replaces the list.
    frame->onTouch(pageScope_, [this, index](const Touch& event) {
        if (event.began()) touched_ = index;
        return false;  // the scroll view tells a tap from a drag
    });

    const auto cover = addCover(content, book, place, Decode::WhenShown);
    // Without a picture the frame stays empty and has no caption, but can still be tapped.
    if (!cover) return;
    cover->alpha = 0;
    // Fades in to full strength for a loan, but only to 0.2 for a returned book.
    transition(pageScope_, cover, &Node::alpha, book.onLoan() ? 1 : kReturnedAlpha, kCoverFade);
    addCaption(book, place);
}

std::shared_ptr<Node> CoverGrid::addCover(Group& group, const ShelfBook& book, const Rect& place, Decode decode) const {
    auto picture = shell_.platform.pictures.load(folderOf(shell_, book.bookcode).thumbnail(1), decode);
    if (!picture) return nullptr;
    auto cover = group.add<Image>(std::move(picture));
    cover->moveTo(place.center());
    cover->resize(place.grown(-kCoverMargin).size());
    return cover;
}

void CoverGrid::addCaption(const ShelfBook& book, const Rect& place) {
    const auto caption = std::make_shared<Text>(shell_.platform.fonts, captionOf(book, shell_.platform.device),
                                                TextStyle{.size = kCaptionSize});
    // The caption is made first because its height sets the strip's, along the foot of the frame.
    // A caption 225 wide on a strip of 180 is scaled to 0.8.
    const Rect strip{place.xMin, place.yMax - caption->height(), place.xMax, place.yMax};
    caption->moveTo(strip.center());
    caption->setScale(std::min(1.0, strip.width() / caption->width()));

    const auto band = scrollView_->content().add<Box>(strip, book.onLoan() ? kBlack : kRed);
    band->stroke = band->fill;
    band->strokeWidth = kBandStroke;
    band->alpha = kBandAlpha;
    // Inserted after the band, so that the text is drawn over it.
    scrollView_->content().insert(caption);
}

void CoverGrid::onScroll(const ScrollEvent& event) {
    if (event.phase == TouchPhase::Began) return;
    // Whatever event follows Began takes the index away, so an Ended after a move finds none and
    // chooses nothing.
    const auto touched = std::exchange(touched_, std::nullopt);
    if (event.phase == TouchPhase::Ended && touched) chosen_(books_[*touched]);
    if (event.limit) turnPage(*event.limit);
}

void CoverGrid::turnPage(Direction direction) {
    if (direction == Direction::Left && page_ < lastPage()) {
        ++page_;
        change_page();
    } else if (direction == Direction::Right) {
        // On the first page this drag changes no number but still redraws, which reads the covers
        // again.
        if (page_ > 0) --page_;
        change_page();
    }
}

}  // namespace zel
