// The online reader as it stands on one screen, from the moment its first pages are there: the pages, the bars with
// the thumbnail strip, the contents and the close-book question, and the wiring between them.
#pragma once

#include <optional>

#include "online_reader/contents_panel.h"
#include "online_reader/downloads.h"
#include "online_reader/thumbnail_strip.h"
#include "paging/flip_toggle.h"
#include "paging/tap_detector.h"

namespace zel::online {

class Reader : private paging::PagerClient {
public:
    /// `backgroundRect` lies in `sceneView` already.
    Reader(Shell& shell, Scope& scope, Group& sceneView, Node& backgroundRect, const PageStore& store,
           Downloads& downloads);

    /// Asks whether to close the book.
    void arrang_online();

private:
    std::shared_ptr<const Picture> pagePicture(int n) override { return store_.pagePicture(n); }
    std::optional<int> placeholderModel(paging::View inView, bool) const override { return inView.last; }
    bool inPageArea(Point start) const override;
    bool touchesBlocked() const override { return reading_.optionItemf || downloads_.pageLoading(); }
    bool arrived(paging::Arrival arrival) override;
    void showZoomed(bool zoomed) override { flipToggle_.showZoomed(zoomed); }

    bool exitf() const { return !dialogGroup_->children().empty(); }
    ThumbnailStrip::Owner stripOwner();
    void showOption();
    void thumbnailCame(int n);
    void refreshPageIndicators() { row_.frame(pager_.view()); }

    Rect besidePanel(Rect area) const;
    void tapActionFn(paging::Tap kind, Point at);
    void singleTap(Point at);
    void tocBtnFn();
    void closePanel();
    void closeOption();
    void removeOpener();
    void closeBook();

    Shell& shell_;
    Platform& platform_;
    const Viewport screen_;
    ReadingState& reading_;
    Scope& scope_;
    Group& sceneView_;
    const PageStore& store_;
    Downloads& downloads_;
    const std::vector<Chapter> chapterList_;

    // Back to front.
    paging::Pager pager_;
    paging::TapDetector taps_;
    paging::OptionBars bars_;
    paging::FlipToggle flipToggle_{bars_, reading_, shell_.gProfile};
    ThumbnailRow row_{platform_, bars_.bottom(), store_, reading_.maxPage};
    ThumbnailStrip strip_{platform_, scope_, row_, bars_.boxDown(), reading_.maxPage, stripOwner()};
    std::optional<ContentsPanel> panel_;  ///< built when it is first opened
    std::shared_ptr<Group> dialogGroup_ = sceneView_.add<Group>();

    Task closeOptionFn_;  ///< the bars' closing by themselves after their first showing
};

}  // namespace zel::online
