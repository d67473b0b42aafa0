/*
 * Builds the table of contents: chapters are parsed from the book's info, then laid out from top
 * to bottom as a page label over a title in a scrolling box. Each chapter also gives the picker a
 * row, and picking it calls `picked` with the chapter's page. The panel starts hidden.
 */
#include "online_reader/contents_panel.h"

namespace zel::online {
namespace {

constexpr Color kBackground = Color::bytes(221, 221, 221, 0.85);
constexpr Color kInk = Color::bytes(89, 85, 86);
constexpr double kLandscapeWidth = 0.35;  // of the screen's
constexpr double kTitleWidth = 0.9;       // of the panel's
constexpr double kMargin = 20;
constexpr double kTitleGap = 6;
constexpr double kTallRow = 160;  // a taller row's highlight is drawn a little larger and lower

Rect panelArea(const Viewport& screen, const paging::OptionBars& bars) {
    Rect area = bars.between();
    // A landscape screen 1000 wide gives a panel of 350; in portrait it takes half the screen.
    area.xMax = area.xMin + (screen.landscape() ? kLandscapeWidth * screen.width() : screen.halfW);
    return area;
}

}  // namespace

std::vector<Chapter> chaptersOf(const BookInfoRecord& info) {
    std::vector<Chapter> chapters;
    for (int i = 1; i <= info.chapter; ++i) {
        const auto line = info.field.find("chapter" + std::to_string(i));
        // The first missing number ends the list, so with chapter1, chapter2 and chapter4 only two
        // are looked at. A line that does not parse is merely skipped.
        if (line == info.field.end()) break;
        if (auto chapter = Chapter::parse(line->second)) chapters.push_back(std::move(*chapter));
    }
    return chapters;
}

ContentsPanel::ContentsPanel(Shell& shell, Scope& scope, Group& parent, const paging::OptionBars& bars,
                             const std::vector<Chapter>& chapters, const std::function<void(int page)>& picked)
    : area_(panelArea(shell.platform.viewport(), bars)),
      optionItemGroup_(parent.add<Group>()),
      tocScroll_(optionItemGroup_->add<ScrollView>(shell.platform.loop, area_, ScrollView::Axes::Vertical)),
      picker_(scope, *tocScroll_) {
    optionItemGroup_->add<Box>(area_, kBackground)->toBack();
    show(false);

    const double fontSize = shell.gSystem.calculateSize() > 8 ? 20 : 25;
    const auto addText = [&](const std::string& text, const TextStyle& style) {
        auto node = tocScroll_->content().add<Text>(shell.platform.fonts, text, style, kInk);
        node->anchorX = 0;
        node->x = kMargin;
        return node;
    };

    double y = kMargin;
    for (const Chapter& chapter : chapters) {
        const auto label = addText("P " + std::to_string(chapter.page), {.size = fontSize, .bold = true});
        const auto title = addText(chapter.title, {.size = fontSize, .width = kTitleWidth * area_.width()});
        // Positions are the centres of the texts. From y = 20, with a label 30 high and a title 60
        // high, the label sits at 22, the title at 73, and the next chapter starts at 145.
        label->y = y + 2;
        title->y = label->y + (label->height() + title->height()) / 2 + kTitleGap;
        y += 1.5 * label->height() + title->height() + kMargin;

        // In that example the height is 145 - 7 = 138, below kTallRow, so the row is centred on
        // 47.5 without adjustment.
        double height = y - (label->y - label->height() / 2);
        double middle = (label->y + title->y) / 2;
        if (height > kTallRow) height += 10, middle += 12;
        // `picked` and the page are copied, since the row's action runs long after the
        // constructor's arguments are gone.
        picker_.offerRow({0, middle - height / 2, area_.width(), middle + height / 2},
                         [picked, page = chapter.page] { picked(page); });
    }
    // By now `y` has passed the last chapter and its margin, which makes it the full height of the
    // content.
    tocScroll_->setScrollHeight(y);
}

}  // namespace zel::online
