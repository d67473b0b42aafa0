/*
 * Builds the reading screen and decides what a touch does in it. The pager reports the end of a
 * turn through arrived(), which moves the strip and its frame and loads missing pages, while taps
 * come through tapActionFn(). The shared flag `optionItemf`, set while the contents or the
 * close-book question is open, joins with running loads in touchesBlocked() to hold page turns
 * back. A non-empty `dialogGroup_` means that the question is up, and most buttons then do
 * nothing.
 */
#include "online_reader/hpage_online.h"

#include "online_reader/zoom_rules.h"
#include "shell/dialogs.h"
#include "shell/scene_names.h"

namespace zel::online {
namespace {

using paging::Arrival;
using paging::Tap;
using paging::TurnDir;

constexpr double kFastCurl = 220;
constexpr double kSlowCurl = 140;

constexpr paging::PagerStyle kOnlinePaging{
    .turns = {.slideShare = 0.4,
              .slideSnap = 1,
              .jumpSpeed = kSlowCurl,
              .spreadReleaseSpeed = kFastCurl,
              .forwardReleaseSpeed = kFastCurl,
              .backwardReleaseSpeed = kSlowCurl,
              .releaseDeadZone = paging::kDragThreshold,
              .stretchShadow = false,
              .draggedShadow = {.liftsAtHinge = true},
              .forwardShadow = {.lead = 1.02, .liftByHeight = true}},
    .pinchReturn = paging::PinchReturn::Eased,
    .releaseGaps = releaseGaps,
};
constexpr paging::TapStyle kOnlineTaps{.window = 300ms};

constexpr Millis kFlipAreaResetDelay = 300ms;
constexpr Millis kFirstShowing = 1500ms;
constexpr Millis kFrameDelay = 20ms;
constexpr double kLeastTapZone = 150;
constexpr double kTapZoneShare = 1.0 / 8;  // of the screen's width

}  // namespace

Reader::Reader(Shell& shell, Scope& scope, Group& sceneView, Node& backgroundRect, const PageStore& store,
               Downloads& downloads)
    : shell_(shell),
      platform_(shell.platform),
      screen_(platform_.viewport()),
      reading_(shell.store.reading),
      scope_(scope),
      sceneView_(sceneView),
      store_(store),
      downloads_(downloads),
      chapterList_(chaptersOf(shell.gProfile.BookInfo)),
      pager_(platform_, scope, sceneView, reading_, *this, kOnlinePaging),
      taps_(scope, backgroundRect, pager_, kOnlineTaps, [this](Tap kind, Point at) { tapActionFn(kind, at); }),
      bars_(shell, scope, sceneView, kFlipAreaResetDelay) {
    // This chain works through the book in the background. Pages that a turn needs sooner are
    // loaded by arrived(), which does not wait for it.
    downloads_.loadpageList(1, [this](int n) { pager_.pageStored(n); });
    showOption();
}

// Runs while `strip_` is being initialised, before `dialogGroup_` exists, so it just captures
// `this`; the callbacks look at the members when a touch comes.
ThumbnailStrip::Owner Reader::stripOwner() {
    return {.takesTouches = [this] { return reading_.optionf && !touchesBlocked() && !pager_.turningf(); },
            .touched =
                [this] {
                    // Both lines are needed. If thumbnails are still coming, the cleared flag
                    // stops thumbnailCame() from planning the bars' closing; if the closing is
                    // already planned, the cancel ends it.
                    reading_.setupFirst = false;
                    closeOptionFn_.cancel();
                },
            .tapped = [this](int page) { pager_.jumpchapter(page); }};
}

void Reader::showOption() {
    bars_.addFromLeft({"image/b_backstore.png"})->onRelease(scope_, [this] { arrang_online(); });
    // Without chapters there is no button, and so no way to an empty contents panel.
    if (!chapterList_.empty()) bars_.addFromLeft({"image/b_toc.png"})->onRelease(scope_, [this] { tocBtnFn(); });
    flipToggle_.flipBtn().onLift(scope_, [this] {
        if (!exitf()) flipToggle_.flipEffectFn(pager_);
    });
    bars_.onTopBarRelease([this] {
        if (!exitf()) closeOption();
    });

    strip_.follow(pager_.view());
    refreshPageIndicators();
    downloads_.loadthumb(1, [this](int n) { thumbnailCame(n); });
}

void Reader::thumbnailCame(int n) {
    row_.thumbnailCame(n);
    // The thumbnail chain goes upwards and does not pass a failed one, so when the last page's
    // thumbnail comes, those before it are stored too.
    if (n != reading_.maxPage) return;
    strip_.follow(pager_.view());  // the thumbnails may have pushed it off the screen
    bars_.slideIn();
    if (!reading_.setupFirst) return;
    closeOptionFn_ = scope_.after(kFirstShowing + 1ms, [this] {
        closeOption();
        removeOpener();
    });
}

bool Reader::arrived(Arrival) {
    const paging::View view = pager_.view();
    strip_.follow(view);
    row_.frame(std::nullopt);
    // Reads the pager's view when the delay is over, so the frame goes around the view that is
    // current by then.
    scope_.after(kFrameDelay, [this] { refreshPageIndicators(); });

    // However the turn ended, every page of the view that is not stored is fetched.
    const paging::Stored stored = [this](int n) { return store_.hasPage(n); };
    const auto missing = paging::missingAfterTurn(view, screen_.landscape(), stored);
    if (missing) downloads_.loadpage(*missing, [this] { pager_.rearrangPageFn(); });
    return missing.has_value();
}

Rect Reader::besidePanel(Rect area) const {
    // With a panel whose right edge is at 400, the area starts at 401, so touches on the panel do
    // not count as touches on the page.
    if (panel_ && panel_->shown()) area.xMin = panel_->right() + 1;
    return area;
}

bool Reader::inPageArea(Point start) const {
    return besidePanel(screen_.landscape() ? bars_.flipAreaWith(reading_.optionf) : bars_.flipArea()).surrounds(start);
}

void Reader::tapActionFn(Tap kind, Point at) {
    if (kind == Tap::Single) return singleTap(at);
    if (touchesBlocked() || !besidePanel(bars_.flipArea()).surrounds(at)) return;
    reading_.scalef ? pager_.zoomOut() : pager_.zoomIn(zoomInGoal(screen_, pager_.shown(), at));
}

void Reader::singleTap(Point at) {
    if (exitf() || !bars_.flipArea().surrounds(at)) return;
    // An eighth of the width, but at least 150: a screen 1920 wide gets zones of 240, one 1080
    // wide gets 150 instead of 135.
    const double tapZoneWidth = std::max(kLeastTapZone, screen_.width() * kTapZoneShare);
    if (at.x < screen_.left() + tapZoneWidth) {
        if (!touchesBlocked()) pager_.turn(TurnDir::Forward, screen_.landscape() ? kFastCurl : kSlowCurl);
    } else if (at.x > screen_.right() - tapZoneWidth) {
        if (!touchesBlocked()) pager_.turn(TurnDir::Backward, kFastCurl);
    } else {
        // touchesBlocked() is not asked here, so the bars can be opened and closed while a page is
        // still loading.
        reading_.optionf ? closeOption() : bars_.openOption();
    }
}

void Reader::tocBtnFn() {
    if (exitf()) return;
    closeOptionFn_.cancel();
    if (panel_ && panel_->shown()) return closePanel();
    if (!panel_) {
        panel_.emplace(shell_, scope_, sceneView_, bars_, chapterList_, [this](int page) {
            closePanel();
            pager_.jumpchapter(page);
        });
    }
    // Makes touchesBlocked() true, which stops turns and zooming by tap while the contents is
    // open.
    reading_.optionItemf = true;
    panel_->show(true);
    if (!reading_.optionf) bars_.openOption();  // caught on their way out
}

void Reader::closePanel() {
    if (panel_) panel_->show(false);
    // The planned closing of the bars can fire while the close-book question is up. The flag then
    // has to stay set, or pages could be turned beneath the question.
    reading_.optionItemf = exitf();
}

void Reader::closeOption() {
    closeOptionFn_.cancel();
    closePanel();
    bars_.closeOption();
}

void Reader::arrang_online() {
    // A second call while the question is up would stack another dimmer and question on the first.
    if (exitf()) return;
    reading_.optionItemf = true;
    if (panel_) panel_->takeTouches(false);  // the dimmer lets them through
    const auto cancel = [this] {
        reading_.optionItemf = false;
        if (panel_) panel_->takeTouches(true);
        dialogGroup_->clear();
    };
    addDimmer(*dialogGroup_, screen_);
    addQuestion(
        *dialogGroup_, platform_, scope_,
        greyQuestion(screen_, "Would you like to close the book ?",
                     {"Yes", "Btn_LogoutConfirm", [this] { closeBook(); }}, {"Cancel", "Btn_LogoutCancel", cancel}));
    dialogGroup_->toFront();
}

// Called after the first showing and again on closing. The first call makes both names equal, so
// the second removes nothing; if a touch on the strip cancelled the planned closing, the call from
// closeBook() does the work.
void Reader::removeOpener() {
    ScreenState& state = shell_.store.screen;
    if (state.last_vistrel != state.curr_vistrel) platform_.scenes.remove(state.last_vistrel);
    state.last_vistrel = state.curr_vistrel;
}

void Reader::closeBook() {
    // Leaving the scene saves the page and brings the outside app's bars back.
    reading_.optionItemf = false;
    removeOpener();
    platform_.scenes.go(twinScene(kSearchResultScene, screen_.landscape()));
}

}  // namespace zel::online
