#include "reader/book_reader.h"

#include "paging/transit_scene.h"
#include "reader/hpage.h"
#include "shell/scene_names.h"

namespace zel::reader {
namespace {

constexpr Millis kTransitPause = 500ms;

}  // namespace

class BookReader::ReaderScene : public Scene, public ReaderHooks {
public:
    explicit ReaderScene(BookReader& owner) : owner_(owner), platform_(owner.shell_.platform) {}

    void show(Phase phase) override {
        if (phase != Phase::Will) return;
        reader_.reset();
        view->clear();
        opening_ = owner_.enter();
        reader_.emplace(owner_.shell_, owner_.lending_, *opening_, *view);
        platform_.device.keepAwake(true);
    }

    void hide(Phase phase) override {
        if (phase != Phase::Will) return;
        reader_->stop();
        platform_.device.keepAwake(false);
        if (platform_.scenes.current() != kTransitScene) owner_.close();
    }

    void arrang() override { reader_->arrang(); }
    void showConnection(bool connected) override { reader_->showConnection(connected); }

    // The position is mapped when the reader is entered again, as the device may turn once more before then.
    void vtoh() override { replace(); }
    void htov() override { replace(); }
    void onResume() override { replace(); }

private:
    void replace() { platform_.scenes.go(kTransitScene); }

    BookReader& owner_;
    Platform& platform_;
    std::shared_ptr<Opening> opening_;  ///< a stopped reader still refers to it
    std::optional<Reader> reader_;
};

BookReader::BookReader(Shell& shell, const Lending& lending)
    : shell_(shell), lending_(lending), scope_(shell.platform.loop) {
    // A phone may end a suspended app without a word, so the place is kept before it goes to the background too.
    shell.platform.systemEvents.listen(scope_, [this](const SystemEvent& event) {
        const bool reading = shell_.platform.scenes.current() == kReaderScene;
        if (event.type == SystemEvent::Type::Exit || (event.type == SystemEvent::Type::Suspend && reading)) {
            keepPlace();
        }
    });
    SceneManager& scenes = shell.platform.scenes;
    scenes.add(kReaderScene, [this] { return std::make_unique<ReaderScene>(*this); });
    scenes.add(kTransitScene, [this] {
        return std::make_unique<paging::TransitScene>(
            shell_.platform,
            paging::TransitScene::Route{kReaderScene, kTransitPause, [this] { enterTransit(); }, [this] { close(); }});
    });
}

std::shared_ptr<Opening> BookReader::enter() {
    ScreenState& screen = shell_.store.screen;
    ReadingState& reading = shell_.store.reading;
    if (opening_ && opening_->bookcode != reading.choice_bookcode) close();

    shell_.gNaviBar.NaviBarShow(false);
    screen.rota_vistrel = screen.curr_vistrel = kReaderScene;
    reading.scalef = reading.optionItemf = false;
    reading.nowrate = 1;

    if (!opening_) opening_ = std::make_shared<Opening>(shell_, lending_, scope_);
    return opening_;
}

void BookReader::enterTransit() {
    shell_.store.download.gTransf = true;
    ScreenState& screen = shell_.store.screen;
    screen.g_curr_Dir = shell_.platform.orientation();
    screen.gOrientf = screen.gResumef = false;
}

void BookReader::keepPlace() const {
    // The position may already be the next book's. And a book left at its cover without a word from the patron was
    // most likely only just opened, so the page saved earlier is worth more.
    const ReadingState& reading = shell_.store.reading;
    if (opening_ && opening_->bookcode == reading.choice_bookcode && reading.p1 > 1) opening_->saveLastPage(reading.p1);
}

void BookReader::close() {
    if (!opening_) return;
    keepPlace();
    std::exchange(opening_, nullptr)->close();
    shell_.gNaviBar.NaviBarShow(true);
}

}  // namespace zel::reader
