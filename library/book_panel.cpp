/*
 * Shows one book's details over the shelf, with buttons that depend on whether it is on loan.
 * ShowMessage() empties the group that holds everything drawn here, places the buttons, then fits
 * the text above them. Return and Delete lead to confirm(), which swaps the whole content for a
 * question; its Cancel comes back through ShowMessage(). Callbacks made by closeAnd() empty the
 * panel before they pass the book on. Each redraw starts with close(), which cancels the shared
 * scope and clears the group.
 */
#include "library/book_panel.h"

#include "library/layout.h"

namespace zel {
namespace {

constexpr double kColumnLeftShare = 0.1;   // of the screen's width
constexpr double kColumnWidthShare = 0.8;  // of the content's width
constexpr double kColumnTopShare = 0.2;    // of the shelf's height
constexpr double kTitleSize = 48;
constexpr double kTextSize = 40;
// These limits are in the column's own units, before addParticulars() scales it. A paragraph
// taller than its limit is cut there and ends in dots.
constexpr double kTallestTitle = 345;
constexpr double kTallestAuthor = 100;
constexpr double kTallestPublisher = 144;
constexpr double kTallestYear = 100;
constexpr double kBlankLineFoot = 0.2;  // the share of a line that can be cut off unnoticed
constexpr double kParagraphGap = 50;
constexpr double kYearGap = 40;
constexpr double kButtonClearance = 20;

constexpr double kQuestionSize = 50;
constexpr double kQuestionTopShare = 0.3;     // of the shelf's height
constexpr double kQuestionWidthShare = 0.75;  // of the content's width

// Copies the shared dialog style and changes two fields, so the other settings keep following the
// dialogs.
constexpr ButtonStyle kReturnButtonStyle = [] {
    ButtonStyle style = dialogButtonStyle;
    style.size.height = 70;
    style.pressed.label = kBlack;
    return style;
}();

// Year "2015" and page "320" give "2015., 320p". Without a year it is just "320p".
std::string yearAndPages(const ShelfBook& book) {
    return (book.year.empty() ? "" : book.year + "., ") + book.summary.page + "p";
}

}  // namespace

BookPanel::BookPanel(Shell& shell, const CheckoutOverlay& checkout, Actions actions)
    : shell_(shell),
      platform_(shell.platform),
      checkout_(checkout),
      actions_(std::move(actions)),
      shelfPanelGroup_(platform_.stage.root().add<Group>()),
      scope_(platform_.loop) {}

double BookPanel::shelfHeight() const {
    return platform_.viewport().height() - shell_.gNaviBar.getNaviBarHeight();
}

// The group itself stays on the stage, empty, so that ShowMessage() can fill it again.
void BookPanel::close() {
    scope_.cancel();
    shelfPanelGroup_->clear();
}

// Copies the action and the book into the callback, since it runs on a later touch, when the
// caller's references may be gone.
std::function<void()> BookPanel::closeAnd(const Action& action, const ShelfBook& book) {
    return [this, action, book] {
        close();
        action(book);
    };
}

/// Leaves the mask and the close button.
void BookPanel::startAfresh() {
    close();
    const Viewport& screen = platform_.viewport();
    addDimmer(*shelfPanelGroup_, screen)->blockTouches();
    addCloseButton(*shelfPanelGroup_, platform_, scope_, screen.top() + gUp, [this] { close(); });
    shelfPanelGroup_->toFront();
}

// The buttons come before the text because their top edge sets how far down the text may reach.
void BookPanel::ShowMessage(const ShelfBook& book) {
    shell_.store.loan.gBookInfo = book.summary;
    startAfresh();
    const double buttonsTop = book.onLoan() ? addLoanButtons(book) : addReturnedButtons(book);
    addParticulars(book, buttonsTop - kButtonClearance);
}

void BookPanel::addParticulars(const ShelfBook& book, double lowestY) {
    const Viewport& screen = platform_.viewport();
    Group& column = *shelfPanelGroup_->add<Group>();
    column.moveTo({kColumnLeftShare * screen.width(), kColumnTopShare * shelfHeight()});

    double y = addParagraph(column, book.summary.title, kTitleSize, 0, kTallestTitle);
    y = addParagraph(column, book.summary.author, kTextSize, y + kParagraphGap, kTallestAuthor);
    y = addParagraph(column, book.summary.publisher, kTextSize, y + kParagraphGap, kTallestPublisher);
    // Here y becomes the foot of the last paragraph, measured from the column's top. The three
    // gaps alone make it at least 140, so the division below never meets a zero.
    y = addParagraph(column, yearAndPages(book), kTextSize, y + kYearGap, kTallestYear);

    // When every paragraph is long, the column would run into the buttons.
    column.setScale(std::min(1.0, (lowestY - column.y) / y));
}

std::shared_ptr<Text> BookPanel::addLine(Group& column, const std::string& text, const TextStyle& style, double top) {
    auto line = column.add<Text>(platform_.fonts, text, style);
    // Anchored at its top left corner, so that y is the top edge and top plus height is the foot.
    line->anchorAt(0, 0);
    line->y = top;
    return line;
}

/// Gives the y of its foot. What does not fit is cut off above three dots.
double BookPanel::addParagraph(Group& column, const std::string& text, double size, double top, double tallest) {
    TextStyle style{.size = size, .bold = true, .width = kColumnWidthShare * platform_.viewport().content().width};
    // Laid out without a height limit first, to learn how tall the full text is.
    const auto whole = addLine(column, text, style, top);
    if (whole->height() <= tallest) return top + whole->height();

    whole->remove();
    // Between two lines, so that no halves of letters run into the dots.
    const double lineHeight = platform_.fonts.layout("M", style)->size().height;
    // A limit of 345 with lines of 60 gives floor(5.75 + 0.2) = 5 lines, or 300. With lines of 58
    // it gives floor(6.15) = 6 lines, or 348, which the minimum brings back to 345.
    style.height = std::min(tallest, std::floor(tallest / lineHeight + kBlankLineFoot) * lineHeight);
    addLine(column, text, style, top);
    // The middle of the dots lies on the limit, and the paragraph counts as that tall even if its
    // last whole line ends higher.
    addLine(column, "...", {.size = kTextSize, .bold = true}, top + tallest)->anchorY = 0.5;
    return top + tallest;
}

/// Like addReturnedButtons, it gives the y at which the lower buttons begin.
double BookPanel::addLoanButtons(const ShelfBook& book) {
    const Viewport& screen = platform_.viewport();

    const auto giveBack =
        shelfPanelGroup_->add<Button>(scope_, platform_.fonts, "Return", kReturnButtonStyle, [=, this] {
            confirm(book, {"Would you like to return this book ?", "Button_Yes", "Button_Cancel"}, actions_.giveBack);
        });
    giveBack->name = "Button_Reutrn";
    // Moved by its centre: half its width in from the right inset, and level with the middle of a
    // close button whose top is at gUp.
    giveBack->moveTo({screen.right() - kCornerInset - giveBack->width() / 2,
                      screen.top() + gUp + checkout_.closeButtonHeight() / 2});

    const auto read =
        shelfPanelGroup_->add<Button>(scope_, platform_.artwork("button/reading.png"), closeAnd(actions_.read, book));
    read->name = "Button_Read";
    read->moveTo({screen.centerX(), screen.content().height - read->height()});
    return read->bounds().yMin;
}

double BookPanel::addReturnedButtons(const ShelfBook& book) {
    const auto askToDelete = [=, this] {
        confirm(book, {"Do you like to remove this book from the bookshelf ?", "Button_Delete", "Button_Delete_Cancel"},
                actions_.remove);
    };
    const double y = lowButtonsY(platform_.viewport());
    addChoices(*shelfPanelGroup_, platform_, scope_,
               {.left = {"More Info", "Button_Moreinfo", closeAnd(actions_.moreInfo, book)},
                .right = {"Delete", "Button_Delete", askToDelete},
                .y = y});
    // Here y is the buttons' centre line, so half a button's height above it is their top edge.
    return y - dialogButtonStyle.size.height / 2;
}

// The question replaces the particulars instead of covering them, so Cancel has to draw them anew.
void BookPanel::confirm(const ShelfBook& book, const Confirmation& confirmation, const Action& action) {
    startAfresh();
    const Viewport& screen = platform_.viewport();
    addQuestion(*shelfPanelGroup_, platform_, scope_,
                {.text = confirmation.question,
                 .center = {screen.centerX(), kQuestionTopShare * shelfHeight()},
                 .size = kQuestionSize,
                 .wrapWidth = kQuestionWidthShare * screen.content().width,
                 .choices = {.left = {"Yes", confirmation.yesName, closeAnd(action, book)},
                             .right = {"Cancel", confirmation.cancelName, [=, this] { ShowMessage(book); }},
                             .y = lowButtonsY(screen)}});
}

}  // namespace zel
