/*
 * Registers the reader scene and the transit scene that it passes through when the screen turns
 * between portrait and landscape. Entering the reader first notes where it was entered from, then
 * builds a fresh Visit, which finds the page to open, loads what is missing of that view and only
 * then creates the Reader. Leaving stops the visit and saves the position. Position and zoom lie
 * in the shell's ReadingState, so they carry over from one Visit to the next, while nodes and
 * downloads do not.
 */
#include "online_reader/online_reader.h"

#include "online_reader/hpage_online.h"
#include "paging/transit_scene.h"
#include "shell/scene_names.h"

namespace zel::online {
namespace {

constexpr Millis kTransitPause = 150ms;

void showOutsideBars(Shell& shell, const OutsideApp& outside, bool shown) {
    shell.gNaviBar.NaviBarShow(shown);
    outside.gOptnBar.OptnBarShow(shown);
    outside.gFootBar.FootBarShow(shown);
}

/// One entry into the reader: the download of the pages in view, and then the reader itself.
class Visit {
public:
    Visit(Shell& shell, const ContentService& service, Group& sceneView)
        : shell_(shell),
          reading_(shell.store.reading),
          landscape_(shell.platform.viewport().landscape()),
          sceneView_(sceneView),
          scope_(shell.platform.loop),
          backgroundRect_(sceneView.add<Box>(shell.platform.viewport().screen())),
          store_(shell.platform, scope_, service, reading_.choice_bookcode),
          downloads_(shell.platform, scope_, shell.gSystem, sceneView, store_, reading_.maxPage) {
        backgroundRect_->name = "bg";
        shell.platform.orientationChanges.listen(scope_, [this](Orientation) { orientationFn(); });
        // A phone may end a suspended app without a word.
        shell.platform.systemEvents.listen(scope_, [this](const SystemEvent& event) {
            if (event.type == SystemEvent::Type::Suspend) saveLastPage();
        });

        // After a rebuild the position is at hand, and does not hang on its file having been written.
        const bool rebuilt = shell.platform.scenes.previous() == kOnlineTransitScene;
        const int page = rebuilt ? reading_.p1 : store_.lastPage(reading_.maxPage);
        // Has to come before start(): the Reader is given no page and works from `reading_`.
        reading_.moveTo(page, landscape_);

        const paging::View view = paging::Pagination{reading_.maxPage, landscape_}.viewOf(page);
        if (const auto missing = paging::missingPages(view, [this](int n) { return store_.hasPage(n); })) {
            // loadpage() calls back after a failure too, so the book opens even when its pages
            // could not be fetched.
            downloads_.loadpage(*missing, [this] { start(); });
        } else {
            start();
        }
    }

    /// Saves the position, and cancels every download.
    void stop() {
        // Ends the downloads and the listeners of this visit, so a late page can no longer call
        // start(). The Visit itself stays until the next show() replaces it.
        scope_.cancel();
        saveLastPage();
    }

private:
    /// In the terms of the screen as it is now.
    void saveLastPage() const {
        const bool landscape = shell_.platform.viewport().landscape();
        // The left page of a spread may lie past the end of the book. In a book of 11 pages a
        // `pleft` of 12 is saved as 11; a saved 12 would be out of range for lastPage(), which
        // would open the book at page 1.
        store_.saveLastPage(landscape ? std::min(reading_.pleft, reading_.maxPage) : reading_.p1);
    }

    void start() { reader_.emplace(shell_, scope_, sceneView_, *backgroundRect_, store_, downloads_); }

    void orientationFn() {
        Platform& platform = shell_.platform;
        shell_.store.screen.currentOrientation = platform.orientation();
        // Turning from one landscape position to the opposite one changes the orientation but not
        // the layout, so the reader stays as it is.
        if (platform.viewport().landscape() != landscape_) platform.scenes.go(kOnlineTransitScene);
    }

    Shell& shell_;
    ReadingState& reading_;
    bool landscape_;
    Group& sceneView_;
    // Stands before the store and the downloads, which keep references to it.
    Scope scope_;
    std::shared_ptr<Box> backgroundRect_;
    PageStore store_;
    Downloads downloads_;
    // Declared last and so destroyed first, while the store, the downloads and the scope it refers
    // to still exist.
    std::optional<Reader> reader_;
};

class OnlineScene : public Scene {
public:
    OnlineScene(Shell& shell, const OutsideApp& outside) : shell_(shell), outside_(outside) {}

    void show(Phase phase) override {
        showOutsideBars(shell_, outside_, false);
        if (phase == Phase::Will) return noteEntry();
        // The old visit goes before its nodes are cleared from the view, and the new one adds its
        // own to an empty view.
        visit_.reset();
        view->clear();
        visit_.emplace(shell_, outside_.gConServ, *view);
    }

    void hide(Phase phase) override {
        if (phase != Phase::Will) return;
        visit_->stop();
        // On the way to the transit scene the outside bars stay hidden, so they do not flash up
        // during a rebuild. If the transit is abandoned, its own callback brings them back.
        if (shell_.platform.scenes.current() != kOnlineTransitScene) showOutsideBars(shell_, outside_, true);
    }

private:
    void noteEntry() {
        ScreenState& screen = shell_.store.screen;
        ReadingState& reading = shell_.store.reading;
        screen.currentOrientation = shell_.platform.orientation();
        screen.rota_vistrel = screen.curr_vistrel = kOnlineReaderScene;
        reading.optionItemf = false;

        // The zoom survives a rebuild, but not the closing of a book.
        const std::string& previous = shell_.platform.scenes.previous();
        // Coming back from the transit scene, `last_vistrel` must keep naming the scene that
        // opened the book; otherwise removeOpener() would remove the transit scene in its place.
        if (previous == kOnlineTransitScene) return;
        screen.last_vistrel = previous;
        reading.scalef = false;
        reading.nowrate = 1;
    }

    Shell& shell_;
    OutsideApp outside_;
    std::optional<Visit> visit_;
};

}  // namespace

void addOnlineReader(Shell& shell, const OutsideApp& outside) {
    SceneManager& scenes = shell.platform.scenes;
    scenes.add(kOnlineReaderScene, [&shell, outside] { return std::make_unique<OnlineScene>(shell, outside); });
    scenes.add(kOnlineTransitScene, [&shell, outside] {
        return std::make_unique<paging::TransitScene>(
            shell.platform,
            paging::TransitScene::Route{
                .reader = kOnlineReaderScene,
                .pause = kTransitPause,
                .shown = [&shell] { shell.store.screen.currentOrientation = shell.platform.orientation(); },
                .abandoned = [&shell, outside] { showOutsideBars(shell, outside, true); }});
    });
}

}  // namespace zel::online
