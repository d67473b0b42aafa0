/*
 * Connects the parts of an open book's screen: the pager, the taps, the bars, the contents panel,
 * the questions and the download's reports. Taps on the page open or close the bars or zoom out,
 * and arrivals from the pager refresh the indicators and load what is missing. The flags in
 * reading_ tell whether the bars and the panel are open, so the code that opens or closes the
 * panel has to keep them in step.
 */
#include "reader/hpage.h"

#include <limits>

#include "shell/scene_names.h"

namespace zel::reader {
namespace {

using paging::Arrival;
using paging::Tap;

constexpr paging::PagerStyle kBookPaging{
    .turns = {.slideShare = 0.5,
              .slideSnap = 2,
              .jumpSpeed = 200,
              .spreadReleaseSpeed = 220,
              .forwardReleaseSpeed = 100,
              .backwardReleaseSpeed = 100,
              .releaseDeadZone = 0,
              .stretchShadow = true,
              .draggedShadow = {},
              .forwardShadow = {.lead = 1.1}},
    .pinchReturn = paging::PinchReturn::AtOnce,
    .releaseGaps = paging::gapsOf,
};
constexpr paging::TapStyle kBookTaps{.window = 200ms, .stray = paging::kDragThreshold};

constexpr Color kBackground = Color::grey(0.6);
constexpr Millis kFlipAreaResetDelay = 500ms;
constexpr Millis kStartDelay = 100ms;
constexpr Millis kIndicatorDelay = 20ms;
constexpr double kFirstTapLeftBound = -100;  // until the panel or the top bar is first used

constexpr double kBackKeyRise = 50;  // of the close-book question above the screen's centre
constexpr double kBackButtonRise = 80;

constexpr double kReloadScale = 0.68;  // of the other icons
constexpr double kReloadGap = 15;
constexpr double kPressedGrowth = 1.1;
constexpr double kHelpScale = 0.82;
constexpr double kHelpGap = 25;

}  // namespace

Reader::Reader(Shell& shell, const Lending& lending, Opening& opening, Group& sceneView)
    : shell_(shell),
      platform_(shell.platform),
      reading_(shell.store.reading),
      lending_(lending),
      opening_(opening),
      sceneView_(sceneView),
      scope_(platform_.loop),
      pager_(platform_, scope_, sceneView, reading_, *this, kBookPaging),
      taps_(scope_, bgRect_, pager_, kBookTaps, [this](Tap kind, Point at) { tapActionFn(kind, at); }),
      bars_(shell, scope_, sceneView, kFlipAreaResetDelay),
      tapLeftBound_(kFirstTapLeftBound) {
    showOption();
    followDownload();
    // The opening may come from an earlier reader, before the device was turned. Once it is
    // decided, the start is not run again.
    if (!opening.decided) scope_.after(kStartDelay, [this] { start_.startLoadFn(); });
    // After a rebuild the layout may show another page, or a load may have gone with the old reader.
    if (shell.store.download.gTransf && shell.store.network.gNetworkStatus) loader_.loadMissingInView();
}

Node& Reader::addBackground() {
    const auto background = sceneView_.add<Box>(platform_.viewport().screen(), kBackground);
    background->name = "bg";
    return *background;
}

std::function<void()> Reader::unlessAsking(std::function<void()> action) {
    // The question is looked for when the action is about to run, not when the button is wired, so
    // one wrapper serves for the reader's whole life.
    return [this, action = std::move(action)] {
        if (!questions_.exitf()) action();
    };
}

void Reader::showOption() {
    backBtn_.onRelease(scope_, [this] { backBookshelfFn(); });
    tocBtn_.onRelease(scope_, unlessAsking([this] { tocBtnFn(); }));
    bookmarks_.bookmarkIcon().onLift(scope_, unlessAsking([this] { bookmarks_.toggleBookmarkFn(); }));
    flipToggle_.flipBtn().onLift(scope_, unlessAsking([this] { flipToggle_.flipEffectFn(pager_); }));
    addReloadButton();
    bars_.addFromRight({"image/b_help.png"}, kHelpScale, kHelpGap)->onRelease(scope_, [this] { helpFn(); });
    bars_.onTopBarRelease(unlessAsking([this] {
        closePanel();
        bars_.closeOption();
    }));
    bars_.slideIn();
}

void Reader::addReloadButton() {
    Node& reloadBtn = *bars_.addFromRight({"button/b_reload.png"}, kReloadScale, kReloadGap);
    // Remembered at rest, so that presses do not add up: a scale of 0.5 becomes 0.55 at every
    // press.
    const double scale = reloadBtn.xScale;
    reloadBtn.onTouch(scope_, [this, &reloadBtn, scale](const Touch& event) {
        // The start decides, so a finger that slides onto the button from elsewhere does not press
        // it.
        if (!reloadBtn.bounds().contains(event.start)) return false;
        // Kept without acting, so that the touch does not go on to the page behind.
        if (questions_.exitf()) return true;
        if (event.began()) reloadBtn.setScale(scale * kPressedGrowth);
        if (event.lifted()) start_.reloadFn();
        return true;
    });
    // A finger may lift away from the button, where the listener above does not hear it. This one
    // hears every touch end and puts the size back.
    platform_.touches.lifted.listen(scope_, [&reloadBtn, scale](const Touch&) { reloadBtn.setScale(scale); });
}

void Reader::followDownload() {
    opening_.pageStored.listen(scope_, [this](int n) {
        indicator_.updatePercent();
        pager_.pageStored(n);
    });
    // A complete download takes the percentage away with the spinner; a failed one leaves the
    // number it reached.
    opening_.pagesEnded.listen(scope_,
                               [this](bool complete) { complete ? indicator_.hide() : indicator_.stopSpinning(); });
}

std::shared_ptr<const Picture> Reader::pagePicture(int n) {
    return platform_.pictures.load(opening_.folder.page(n), Decode::Ahead);
}

std::optional<int> Reader::placeholderModel(paging::View inView, bool zoomed) const {
    if (!zoomed) return std::nullopt;
    return platform_.viewport().landscape() ? inView.last : 2;  // a cover's size often differs
}

bool Reader::inTapArea(Point at) const {
    Rect area = bars_.flipArea();
    // Only the top and bottom of the flip area hold for taps; the sides are widened into the
    // margins. On a screen whose left edge is at -200, a tap at -150 is ignored at first and
    // counts once closePanel() has lifted the left bound.
    area.xMin = tapLeftBound_;
    area.xMax = std::numeric_limits<double>::infinity();
    return area.surrounds(at) && !(panel_ && panel_->shown());
}

bool Reader::inPageArea(Point start) const {
    if (!platform_.viewport().landscape()) return inTapArea(start);
    // In landscape the flip area's own sides hold as well, so a start in the margin beyond them
    // does not count.
    return bars_.flipArea().surrounds(start) && !(panel_ && panel_->shown());
}

void Reader::tapActionFn(Tap kind, Point at) {
    if (questions_.exitf()) return;
    if (kind == Tap::Double) {
        // Tested against the flip area itself, so the widened sides of inTapArea() do not count
        // for a double tap.
        if (!reading_.optionItemf && bars_.flipArea().surrounds(at)) pager_.zoomOut();
    } else if (inTapArea(at)) {
        reading_.optionf ? bars_.closeOption() : bars_.openOption();
        bars_.resetFlipArea();
    }
}

bool Reader::arrived(Arrival arrival) {
    if (arrival == Arrival::Zoomed) {
        refreshPageIndicators();
    } else {
        // After a turn only the indicators wait; the loader is asked at once, as its answer goes
        // back to the caller.
        scope_.after(kIndicatorDelay, [this] { refreshPageIndicators(); });
    }
    return loader_.loadAfterTurn();
}

void Reader::refreshPageIndicators() {
    slider_.refresh();
    bookmarks_.refreshIcon();
}

void Reader::tocBtnFn() {
    if (panel_ && panel_->shown()) return closePanel();
    // Built at first use and then kept, hidden between uses. Choosing a page closes the panel
    // first, so optionItemf is already false when the pager jumps.
    if (!panel_) {
        panel_.emplace(shell_, scope_, sceneView_, bars_, lending_, opening_, bookmarks_, [this](int page) {
            closePanel();
            pager_.jumpchapter(page);
        });
    }
    reading_.optionItemf = true;
    panel_->showOptionItem();
    // Caught on their way out, the bars would take the panel's only way to close with them.
    if (!reading_.optionf) bars_.openOption();
}

void Reader::closePanel() {
    // The top bar's release comes through here too, perhaps before a panel was ever built.
    if (panel_) panel_->hide();
    reading_.optionItemf = false;
    tapLeftBound_ = -std::numeric_limits<double>::infinity();
}

void Reader::backBookshelfFn() {
    askToClose(kBackButtonRise);
}

void Reader::arrang() {
    askToClose(kBackKeyRise);
}

void Reader::askToClose(double rise) {
    // The button and arrang() ask the same question and differ only in its height, 80 or 50 units
    // above the centre.
    questions_.closeBookConfirm(shell_.store.download.checkOver, rise, [this] { closeBook(); });
}

void Reader::closeBook() {
    // The patron chose to leave, so the page is saved even if it is the first, which
    // BookReader::keepPlace() would pass over.
    opening_.saveLastPage(reading_.p1);
    platform_.scenes.removePrevious();
    // Leaving hides the reader's scene, and its hide() closes the opening, so that is not done
    // here.
    platform_.scenes.go(twinScene(kBookshelfScene, platform_.viewport().landscape()));
}

}  // namespace zel::reader
