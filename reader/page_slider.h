// The bottom bar's slider: it shows where in the book the view is, and jumps to where a finger leaves its knob.
#pragma once

#include <memory>
#include <optional>

#include "library/book_folder.h"
#include "paging/option_bars.h"
#include "paging/pager.h"

namespace zel::reader {

class PageSlider {
public:
    /// The preview goes into `sceneView`.
    PageSlider(Platform& platform, Scope& scope, Group& sceneView, paging::OptionBars& bars, paging::Pager& pager,
               const BookFolder& folder, const ReadingState& reading);

    /// Puts the knob and the number at the reading position, unless a finger holds the knob.
    void refresh();

private:
    struct Placeholder {
        Size sheet;
        Size frame;
    };

    bool boxDownFn(const Touch& event);
    void moveKnob(double x);
    void finishDrag(const Touch& event);
    int jumpNum() const;
    void showPreview(const Placeholder& placeholder);

    Platform& platform_;
    paging::Pager& pager_;
    const BookFolder& folder_;
    const ReadingState& reading_;
    double orgx_;      ///< the bar's left end
    double pageLong_;  ///< its length for each page
    std::shared_ptr<Box> knob_;
    std::shared_ptr<Text> pageNumber_;
    std::shared_ptr<Group> thumbImg_;
    std::optional<int> finger_;
    double oldBallx_ = 0;
};

}  // namespace zel::reader
