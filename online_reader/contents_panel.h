// The list of chapters that opens at the left, between the bars. It is built hidden.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "paging/list_picker.h"
#include "paging/option_bars.h"

namespace zel::online {

/// Those that the opener put into the record.
std::vector<Chapter> chaptersOf(const BookInfoRecord& info);

class ContentsPanel {
public:
    ContentsPanel(Shell& shell, Scope& scope, Group& parent, const paging::OptionBars& bars,
                  const std::vector<Chapter>& chapters, const std::function<void(int page)>& picked);

    bool shown() const { return optionItemGroup_->visible; }
    void show(bool shown) { optionItemGroup_->visible = shown; }
    void takeTouches(bool takes) { optionItemGroup_->touchable = takes; }
    double right() const { return area_.xMax; }

private:
    Rect area_;
    std::shared_ptr<Group> optionItemGroup_;
    std::shared_ptr<ScrollView> tocScroll_;
    paging::ListPicker picker_;
};

}  // namespace zel::online
