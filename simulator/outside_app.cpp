/*
 * Registers and switches the scenes with which the online reader can run on its own. The
 * constructor adds the reader's scenes and a plain screen for both orientations, start() goes to
 * the plain screen, and open() fills in the profile and the reading state before it goes to the
 * reader. The scene factories hold a reference to the shell, which must outlive them.
 */
#include "simulator/outside_app.h"

#include "online_reader/online_reader.h"
#include "shell/scene_names.h"

namespace zel::sim {
namespace {

constexpr Color kPaper = Color::grey(0.9);
constexpr Color kInk = Color::grey(0.3);
constexpr double kFontSize = 40;

class SearchResult : public Scene {
public:
    explicit SearchResult(Shell& shell) : shell_(shell) {
        const Viewport& screen = shell.platform.viewport();
        view->add<Box>(screen.screen(), kPaper);
        view->add<Text>(shell.platform.fonts, StandInApp::kScreenText, TextStyle{.size = kFontSize}, kInk)
            ->moveTo(screen.center());
    }

    void show(Phase phase) override {
        // The shell turns to this screen's twin when the device is turned.
        shell_.store.screen.rota_vistrel = online::kSearchResultScene;
        // The earlier scene stays until the Did phase.
        if (phase == Phase::Did) shell_.platform.scenes.removePrevious();
    }

private:
    Shell& shell_;
};

}  // namespace

StandInApp::StandInApp(Shell& shell, std::string contentURL) : shell_(shell), contentURL_(std::move(contentURL)) {
    online::addOnlineReader(shell, {.gConServ = *this, .gOptnBar = *this, .gFootBar = *this});
    for (const bool landscape : {false, true}) {
        shell.platform.scenes.add(twinScene(online::kSearchResultScene, landscape),
                                  [&shell] { return std::make_unique<SearchResult>(shell); });
    }
}

void StandInApp::start() {
    shell_.gNaviBar.navibarDraw();
    shell_.platform.scenes.go(twinScene(online::kSearchResultScene, shell_.platform.viewport().landscape()));
}

void StandInApp::open(const Book& book) {
    // The assignment empties the shared record first, so no chapters of the last book remain.
    BookInfoRecord& info = shell_.gProfile.BookInfo = {};
    for (const auto& [page, title] : book.chapters) {
        const std::string number = std::to_string(++info.chapter);
        // A first chapter at page 3 named Dawn is stored under chapter1 as 1|3|0|Dawn.
        info.field["chapter" + number] = number + '|' + std::to_string(page) + "|0|" + title;
    }
    shell_.store.reading.openBook(book.bookcode, book.pages);
    shell_.platform.scenes.go(kOnlineReaderScene);
}

}  // namespace zel::sim
