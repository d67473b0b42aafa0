/*
 * Fills the scroll views of the panel: lines of text about the book, rows of chapters, and a grid
 * of bookmarked thumbnails. Each part places its nodes from the top down and sets the scroll
 * height last, from the lowest edge it reached. Chapter rows and bookmark tiles are offered to a
 * ListPicker with the action for their page, which goes through the context's jump. The first two
 * are filled once, while the grid is thrown away and rebuilt whenever the bookmarks change.
 */
#include "reader/panel_views.h"

namespace zel::reader {
namespace {

constexpr Color kInk = Color::bytes(89, 85, 86);
constexpr double kFootMargin = 20;

constexpr double kInfoMargin = 30;
constexpr double kLandscapeInfoGap = 40;
constexpr double kPortraitInfoGap = 60;

constexpr double kRowGap = 20;  // also between a row's parts
constexpr double kRowPadding = 5;
constexpr double kChapterTitleWidth = 0.82;  // of the panel's

constexpr int kLandscapeColumns = 6;
constexpr int kPortraitColumns = 4;
constexpr double kTileWidth = 180;
constexpr Size kMissingTile{106, 182};  // and a thumbnail no wider than this keeps its size
constexpr double kFirstRowY = 160;
constexpr double kGridRowGap = 80;
constexpr double kTileLabelGap = 10;

std::string pageLabel(int page) {
    return "P " + std::to_string(page);
}

}  // namespace

void fillBookInfo(const PanelContext& context, ScrollView& view, const BookSummary& book,
                  std::function<void()> moreInfoFn) {
    const Viewport& screen = context.platform.viewport();
    const double gap = screen.landscape() ? kLandscapeInfoGap : kPortraitInfoGap;
    const auto addLine = [&](const std::string& text, double size) {
        // The wrap width leaves a margin on both sides, so a long title breaks into lines and its
        // height is known only once the node exists.
        const TextStyle style{.size = size, .width = view.width() - 2 * kInfoMargin};
        auto line = view.content().add<Text>(context.platform.fonts, text, style, kInk);
        line->x = view.width() / 2;
        return line;
    };
    // `pitch` is from centre to centre; a text of many lines needs more.
    const auto placeUnder = [](Node& text, const Node& above, double pitch) {
        // With a pitch of 60, a text 40 high under one 200 high is placed 120 below its centre, so
        // that the two touch but do not overlap.
        text.y = above.y + std::max(pitch, (above.height() + text.height()) / 2);
    };

    const auto title = addLine(book.title, 58);
    const auto author = addLine(book.author, 38);
    const auto publisher = addLine(book.publisher, 38);
    const auto pages = addLine("Page " + book.page, 38);
    const auto more = view.content().add<Text>(context.platform.fonts, "More...", TextStyle{.size = 48}, kBlack);

    title->y = title->height() / 2;
    // Each line is placed from the y of the one above, so the calls must keep this order.
    placeUnder(*author, *title, title->height() / 2 + gap);
    placeUnder(*publisher, *author, author->height() + gap - 10);
    placeUnder(*pages, *publisher, (publisher->height() + pages->height()) / 2 + gap - 10);
    placeUnder(*more, *pages, (pages->height() + more->height()) / 2 + gap - 30);
    more->x = screen.halfW;
    more->onRelease(context.scope, std::move(moreInfoFn));
    view.setScrollHeight(more->y + more->height() / 2 + kFootMargin);
}

ContentsList::ContentsList(const PanelContext& context, ScrollView& view, const std::vector<Chapter>& chapters)
    : picker_(context.scope, view) {
    const double size = context.fontSize + 10;
    // addText() captures this by reference, so moving it on at the end of the loop moves the texts
    // of the next row. Starting at the padding puts the first row's touch area exactly at 0.
    double top = kRowPadding;
    const auto addText = [&](const std::string& text, const TextStyle& style, double left) {
        auto node = view.content().add<Text>(context.platform.fonts, text, style, kInk);
        node->anchorAt(0, 0);
        node->moveTo({left, top});
        return node;
    };

    for (const Chapter& chapter : chapters) {
        if (chapter.page == 0) continue;  // a stand-in for "no chapters"
        const auto label = addText(pageLabel(chapter.page), {.size = size, .bold = true}, kRowGap);
        const double titleLeft = label->x + label->width() + kRowGap;
        // The title gets 82% of the view unless less is left beside the label. In a view 768 wide
        // that is about 630, but a title starting at 180 has only 588 and wraps there.
        const double titleWidth = std::min(kChapterTitleWidth * view.width(), view.width() - titleLeft);
        const auto title = addText(chapter.title, {.size = size, .width = titleWidth}, titleLeft);

        const double height = std::max(title->height(), label->height());
        // The touch area reaches 5 units above and below the text; with rows 20 apart, 10 units
        // between them belong to neither. The action holds copies of jump and page, as it runs
        // long after the loop and its chapter are gone.
        picker_.offerRow({0, top - kRowPadding, view.width(), top + height + kRowPadding},
                         [jump = context.jump, page = chapter.page] { jump(page); });
        top += height + kRowGap;
    }
    view.setScrollHeight(top + kFootMargin);
}

BookmarkGrid::BookmarkGrid(PanelContext context, ScrollView& view, const BookFolder& folder, Bookmarks& bookmarks)
    : context_(std::move(context)), view_(view), folder_(folder), bookmarks_(bookmarks), picker_(context_.scope, view) {
    // Deleting a bookmark needs no layout code of its own, because the grid is redrawn from the
    // list on this signal.
    bookmarks.changed.listen(context_.scope, [this](const Bookmarks&) { rebuild(); });
    rebuild();
}

void BookmarkGrid::rebuild() {
    view_.content().clear();
    int index = 0;
    double bottom = 0;
    // Entries can differ in height, so the lowest edge is sought over the whole list and not taken
    // from the last entry. With no bookmarks it stays 0 and only the foot margin is scrollable.
    for (const int page : bookmarks_.bookmarkList()) bottom = std::max(bottom, addEntry(index++, page));
    view_.setScrollHeight(bottom + kFootMargin);
}

std::shared_ptr<Node> BookmarkGrid::makeTile(int page) const {
    const auto picture = context_.platform.pictures.load(folder_.thumbnail(page), Decode::WhenShown);
    if (!picture) return std::make_shared<Box>(kMissingTile, Color::grey(1, 0.5));
    auto tile = std::make_shared<Image>(picture);
    // A thumbnail 360 wide is scaled by 0.5, and one of 120 is enlarged by 1.5.
    if (tile->width() > kMissingTile.width) tile->setScale(kTileWidth / tile->width());
    return tile;
}

double BookmarkGrid::addEntry(int index, int page) {
    const int columns = context_.platform.viewport().landscape() ? kLandscapeColumns : kPortraitColumns;
    // Entries run row by row: index 9 falls in column 3 of row 1 with six columns, and in column 1
    // of row 2 with four, all counted from 0.
    const int column = index % columns;
    const int row = index / columns;
    Group& grid = view_.content();

    const auto tile = makeTile(page);
    // There is one gap more than there are columns, as both edges get one too. Six tiles of 106 in
    // a view of 1024 leave 388 for seven gaps, about 55 each.
    const double gap = (view_.width() - columns * tile->width()) / (columns + 1);
    tile->name = "tile" + std::to_string(page);
    tile->x = gap + column * (gap + tile->width()) + tile->width() / 2;
    tile->y = kFirstRowY + row * (tile->height() + kGridRowGap);
    grid.insert(tile);
    picker_.offer(*tile, [this, page] { context_.jump(page); });

    const TextStyle style{.size = context_.fontSize, .bold = true};
    const auto label = grid.add<Text>(context_.platform.fonts, pageLabel(page), style, kInk);
    // Positions are centres, so half of both heights plus the gap leaves exactly that gap between
    // tile and label.
    label->moveTo(tile->position() + Point{0, (tile->height() + label->height()) / 2 + kTileLabelGap});

    const auto deleteMark = grid.add<Image>(context_.platform.artwork("button/b_cencel02.png"));
    deleteMark->name = "delete" + std::to_string(page);
    deleteMark->setScale(0.5);
    // Centred on the tile's upper right corner, so it lies partly over the tile, which has an
    // action of its own.
    deleteMark->moveTo(tile->position() + Point{tile->width() / 2, -tile->height() / 2});
    picker_.offer(*deleteMark, [this, page] { bookmarks_.remove(page); });

    return label->y + label->height() / 2;
}

}  // namespace zel::reader
