// The shelf's covers, a page at a time. A tap chooses a book; a sideways drag turns the page.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "library/loan_records.h"
#include "platform/scroll_view.h"
#include "shell/shell.h"

namespace zel {

class CoverGrid {
public:
    /// Fills the screen below the navigation bar, in the layout for the way it is turned now.
    CoverGrid(Shell& shell, Group& parent, std::function<void(const ShelfBook&)> chosen);

    /// Has the covers of the page on show decoded, unseen, while the loans are still being checked.
    void expect(const std::vector<ShelfBook>& books);
    void setBooks(std::vector<ShelfBook> books);
    /// Draws the page on show anew, reading its covers again.
    void change_page();

private:
    void addBook(std::size_t index, const Rect& place);
    /// Nothing if it cannot be loaded.
    std::shared_ptr<Node> addCover(Group& group, const ShelfBook& book, const Rect& place, Decode decode) const;
    void addCaption(const ShelfBook& book, const Rect& place);
    void onScroll(const ScrollEvent& event);
    void turnPage(Direction direction);
    std::size_t lastPage() const;

    Shell& shell_;
    std::function<void(const ShelfBook&)> chosen_;
    std::shared_ptr<ScrollView> scrollView_;
    std::shared_ptr<Group> expected_ = scrollView_->add<Group>();
    std::vector<Rect> places_;  ///< of the frames of one page
    double frameStroke_;
    std::vector<ShelfBook> books_;
    std::size_t page_ = 0;
    std::optional<std::size_t> touched_;  ///< the book under a finger that has not moved
    Scope pageScope_;
    Scope scope_;
};

}  // namespace zel
