// The book reader as it stands on one screen: the pages, the bars, the panel and the questions, and the wiring
// between them. A rotation or a resume drops it and builds another; what must last longer is in the Opening.
#pragma once

#include <optional>

#include "paging/flip_toggle.h"
#include "paging/tap_detector.h"
#include "reader/option_item_panel.h"
#include "reader/page_slider.h"
#include "reader/reading_start.h"

namespace zel::reader {

class Reader : private paging::PagerClient {
public:
    Reader(Shell& shell, const Lending& lending, Opening& opening, Group& sceneView);

    /// Leaves the picture as it is, and deaf. Safe from within the reader's own handlers, unlike destroying it.
    void stop() { scope_.cancel(); }

    /// The close-book question, as the back key asks it.
    void arrang();
    void showConnection(bool connected) { indicator_.showConnection(connected); }

private:
    std::shared_ptr<const Picture> pagePicture(int n) override;
    std::optional<int> placeholderModel(paging::View inView, bool zoomed) const override;
    bool inPageArea(Point start) const override;
    bool touchesBlocked() const override { return reading_.optionItemf || questions_.exitf(); }
    bool arrived(paging::Arrival arrival) override;
    void showZoomed(bool zoomed) override { flipToggle_.showZoomed(zoomed); }

    Node& addBackground();
    void showOption();
    void addReloadButton();
    void followDownload();
    std::function<void()> unlessAsking(std::function<void()> action);

    bool inTapArea(Point at) const;
    void tapActionFn(paging::Tap kind, Point at);
    void helpFn() { platform_.device.openURL(shell_.settings.helpPageURL()); }
    void backBookshelfFn();
    void tocBtnFn();
    void closePanel();
    void askToClose(double rise);
    void closeBook();
    void refreshPageIndicators();

    Shell& shell_;
    Platform& platform_;
    ReadingState& reading_;
    const Lending& lending_;
    Opening& opening_;
    Group& sceneView_;
    Scope scope_;

    // Back to front.
    Node& bgRect_ = addBackground();
    paging::Pager pager_;
    paging::TapDetector taps_;
    paging::OptionBars bars_;
    Node& backBtn_ = *bars_.addFromLeft({"image/b_backbookshelf.png"});
    Node& tocBtn_ = *bars_.addFromLeft({"image/b_toc.png"});
    DownloadIndicator indicator_{shell_, bars_};
    Bookmarks bookmarks_{shell_.gProfile, opening_.bookcode, bars_, pager_};
    paging::FlipToggle flipToggle_{bars_, reading_, shell_.gProfile};
    PageSlider slider_{platform_, scope_, sceneView_, bars_, pager_, opening_.folder, reading_};
    std::optional<OptionItemPanel> panel_;  ///< built when it is first opened
    Questions questions_{platform_, scope_, sceneView_, bars_.between(), reading_.optionItemf};

    PageLoader loader_{shell_, scope_, lending_, opening_, pager_, indicator_};
    ReadingStart start_{shell_, opening_, pager_, loader_, indicator_, questions_};
    double tapLeftBound_;
};

}  // namespace zel::reader
