// A patron who does anything at any moment, with just enough purpose to get to every screen.
#include <iostream>
#include <nlohmann/json.hpp>

#include "simulator/outside_app.h"
#include "tests/soak/at_rest.h"
#include "tests/soak/hands.h"
#include "tests/soak/screens.h"
#include "tests/soak/weather.h"

namespace zel::soak {
namespace {

constexpr std::array kPageCounts{1, 2, 3, 10, 11, 200};
// Twelve books, so each page count is used twice.
constexpr int kBooks = 2 * kPageCounts.size();  // more than one page of the shelf holds
constexpr std::array kOrientations{Orientation::Portrait,       Orientation::LandscapeLeft,
                                   Orientation::LandscapeRight, Orientation::PortraitUpsideDown,
                                   Orientation::FaceUp,         Orientation::FaceDown};
// A value that is listed twice is drawn twice as often: a quarter of the steps go on without any
// pause.
constexpr std::array kPauses{0, 0, 1, 3, 8, 15, 30, 60};  // frames
constexpr int kStepsPerRest = 6;
constexpr int kRestsPerTrialTurn = 8;

void printLast(const std::vector<std::string>& lines) {
    constexpr std::size_t kLines = 20;
    // Capping the subtraction at the size keeps the unsigned index from wrapping round: 50 lines
    // start at 30, and 5 lines start at 0.
    for (std::size_t n = lines.size() - std::min(lines.size(), kLines); n < lines.size(); ++n)
        std::cerr << lines[n] << '\n';
}

// Each step either disturbs the app, follows the purpose of the current screen or makes a random
// gesture, and now and then everything is brought to rest and checked. All choices come from the
// one dice_, so an added or removed throw shifts every later choice of a seed.
class Monkey {
public:
    Monkey(int seed, Tally& tally) : seed_(seed), dice_(seed), tally_(tally) {
        host_.device.deviceFacts = dice_.among(std::array{test::kDesktop, test::kPhone, test::kTablet});
        // With seed 1 the first book gets 2 pages and the sixth gets 1, as the index wraps round.
        // The list must not grow after this loop, because anyLoan() hands out references into it.
        for (int n = 0; n < kBooks; ++n) {
            // A seed shifts which length meets which lender and which page sizes.
            loans_.push_back(loanOf(n + 1, kPageCounts[(n + seed) % kPageCounts.size()]));
            host_.service.lend(loans_.back());
        }
        launch();
        leftovers_.emplace(host_);
        // The shelf is filled before the weather is first changed, since fillShelf() ends the
        // round if a book does not open, and a lost connection could cause that.
        if (dice_.oneIn(4)) fillShelf();
        weather_.change();
    }

    // The count is that of hands_, not of steps, so a step may add several events or none. The
    // closing rest checks what the last steps did. On a fault the picture and the last log lines
    // and requests are saved first, and then the fault is thrown again with the event count, the
    // screen and the picture's path.
    void run(int events) {
        try {
            while (hands_.events() < events) step();
            rest();
        } catch (const std::exception& fault) {
            const Path picture =
                std::filesystem::temp_directory_path() / ("zelreader-soak-" + std::to_string(seed_) + ".png");
            host_.screenshot(picture);
            printLast(host_.log);
            printLast(host_.network.requests);
            require(false, "after event " + std::to_string(hands_.events()) + ", on " + nameOf(screenOf(host_)) +
                               " (see " + picture.string() + "): " + fault.what());
        }
    }

private:
    void launch() {
        host_.load(dice_.among(kOrientations));
        outside_.emplace(host_.shell(), host_.settings.portalServer + sim::LendingService::kContentPath);
        host_.start();
    }

    void fillShelf() {
        for (const sim::Loan& loan : loans_) {
            host_.enterCode(loan.code);
            require(host_.advanceUntil([this] { return host_.inBookReader(); }), "a book cannot be borrowed");
            host_.closeBook();
        }
    }

    // One step in eight is a disturbance. Half of the others try pursue(), and if that finds
    // nothing to do, play() steps in, so such a step still makes a gesture.
    void step() {
        const Screen screen = screenOf(host_);
        if (dice_.oneIn(8)) {
            disturb();
        } else if (!dice_.oneIn(2) || !pursue(screen)) {
            play();
        }
        // Clearing the flag as it is read makes one exit lead to one restart.
        if (std::exchange(host_.device.exited, false)) restart();
        hands_.wait(dice_.among(kPauses));
        if (dice_.oneIn(kStepsPerRest)) rest();
    }

    void play() {
        // Repeats set the odds: of the 13 entries 4 are swipes, 3 tap a control and 2 tap
        // anywhere.
        constexpr std::array kGestures{&Hands::tapControl,  &Hands::tapControl, &Hands::tapControl, &Hands::tapAnywhere,
                                       &Hands::tapAnywhere, &Hands::doubleTap,  &Hands::swipe,      &Hands::swipe,
                                       &Hands::swipe,       &Hands::swipe,      &Hands::dragAtFoot, &Hands::pinch,
                                       &Hands::fumble};
        (hands_.*dice_.among(kGestures))();
    }

    /// What befalls the app from outside.
    void disturb() {
        // The limits are running totals out of 40: 14 rotations, 5 resumes, 9 back keys, 8 changes
        // of connection, 2 ended loans, and one each for going home and restarting.
        const int roll = dice_.between(1, 40);
        if (roll <= 14) return hands_.event("rotation", [this] { host_.rotate(dice_.among(kOrientations)); });
        if (roll <= 19) return hands_.event("resume", [this] { host_.suspendAndResume(); });
        if (roll <= 28) return hands_.event("back key", [this] { host_.pressBack(); });
        if (roll <= 36) return hands_.event("connection change", [this] { weather_.change(); });
        if (roll <= 38)
            return hands_.event("loan ended at the library",
                                [this] { host_.service.endLoan(dice_.among(loans_).code); });
        roll == 39 ? goHome() : restart();
    }

    /// The step that leads on from this screen, where chance alone would seldom find it. False if there is none.
    bool pursue(Screen screen) {
        switch (screen) {
            case Screen::Checkout: checkOut(); return true;
            case Screen::Shelf: leaveShelf(); return true;
            case Screen::OutsideApp: dice_.oneIn(3) ? readOnline() : goHome(); return true;
            // If the name drawn first is not on screen, the delete button gets a try before the
            // step is left to play().
            case Screen::BookPanel: return tapOneOf({"Button_Read", "Button_Reutrn"}) || tapOneOf({"Button_Delete"});
            case Screen::ReturnQuestion: return tapOneOf({"Yes", "Cancel"});
            case Screen::ExitQuestion: return tapOneOf({"No"});
            case Screen::DeleteQuestion:
            case Screen::CloseQuestion:
            case Screen::DownloadQuestion:
            case Screen::LastPageQuestion:
            // "Yes" is listed twice, so it is drawn half the time.
            case Screen::OnlineCloseQuestion: return tapOneOf({"Yes", "Yes", "No", "Cancel"});
            case Screen::Bars: return tapOneOf({"b_toc.png", "i_bookmark01.png", "b_switchpage01.png", "knob"});
            case Screen::Panel: return tapOneOf({"Table of Content", "Bookmark", "A chapter", "b_toc.png"});
            case Screen::OnlineStrip: return dice_.oneIn(2) && tapOneOf({"b_toc.png", "b_switchpage01.png"});
            case Screen::Zoomed:
            case Screen::OnlineZoomed:
                // Two times in three the page stays zoomed and play() acts on it. Otherwise any
                // finger still down is lifted first, so that the double tap starts clean.
                if (!dice_.oneIn(3)) return false;
                hands_.liftAll();
                hands_.doubleTap();
                return true;
            case Screen::CodeDownload:
            case Screen::LaunchDownload:
            case Screen::OnlineLoading: hands_.wait(dice_.between(10, 60)); return true;
            default: return false;
        }
    }

    // Draws a single name and does not try the rest, so it can return false although another of
    // the names is on screen.
    bool tapOneOf(const std::vector<std::string>& names) {
        const auto shape = host_.shape(dice_.among(names));
        if (shape) hands_.tap(shape->quad.bounds().center());
        return shape.has_value();
    }

    void leaveShelf() {
        // Of 12 rolls, 3 open a book online, 1 follows a launch string, 2 aim at the download
        // button, 3 at "Returned" and 3 at the scroll view. Where the shape is missing, a tap on
        // some control takes its place.
        const int roll = dice_.between(1, 12);
        if (roll <= 3) return readOnline();
        if (roll == 4) return followLaunchString();
        if (!tapOneOf({roll <= 6 ? "Btn_download" : roll <= 9 ? "Returned" : "RentScrollView"})) hands_.tapControl();
    }

    /// Lends the book anew if its loan has ended, now and then as one that is still being converted.
    const sim::Loan& anyLoan() {
        const sim::Loan& loan = dice_.among(loans_);
        if (host_.service.onLoan(loan.code)) return loan;
        profile_.excuse(loan.book.bookcode);  // word of the old loan's end may still be on its way
        sim::Loan again = loan;
        again.pagesConvertedPerSecond = dice_.oneIn(2) ? 3 : 0;
        host_.service.lend(again);
        // The original is returned, not the local copy, which ends with this call; the two share
        // the same code and book.
        return loan;
    }

    void checkOut() {
        const std::string code = dice_.oneIn(8) ? "404" : anyLoan().code;
        // Taking the callback out of the device means that it is answered once. Without a waiting
        // scanner the code is typed and confirmed instead.
        if (const auto scanned = std::exchange(host_.device.scanner, nullptr)) {
            return hands_.event("code scanned", [&] { scanned(code); });
        }
        hands_.event("code typed", [&] { host_.type(code); });
        tapOneOf({"yes_btn"});
    }

    void followLaunchString() {
        const sim::Loan& loan = anyLoan();
        // The service is asked directly, not through the host's network, so the weather cannot
        // spoil this answer. anyLoan() has to come first, as it makes sure that the loan is
        // running.
        const Json answer = Json::parse(host_.service.answer("/zelvane/verifynumkey/" + loan.code).body)[0];
        profile_.excuse(loan.book.bookcode);  // it comes without the code that a loan check asks with
        hands_.event("launch string", [&] {
            // Link and code are stored before the scene changes, so that they are there when the
            // download scene starts.
            host_.store().loan.gUrl = "zelreader://licence.example/zelvane/:" + textField(answer, "ticket") + ':' +
                                      textField(answer, "vanekey") + ":1775001600";
            host_.store().loan.gCode = loan.code;
            host_.shell().sceneVHCtrl(kLaunchDownloadScene);
        });
    }

    void readOnline() {
        hands_.event("book opened online", [this] { outside_->open(anyLoan().book); });
    }

    void goHome() {
        hands_.event("opened by address", [this] { host_.openWithURL("zelreader://"); });
    }

    void restart() {
        hands_.event("restart", [this] { launch(); });
    }

    // Fingers are lifted and the app settles before anything is checked, as a state in passing
    // could look like a fault. The empty leave means that no loan or bookmark may have gone since
    // the last comparison.
    void rest() {
        hands_.liftAll();
        comeToRest(host_);
        requireFiniteCoordinates(host_);
        requirePositionOnScreen(host_);
        leftovers_->requireNone();
        profile_.requireNothingLost({});
        ++tally_["monkey: checks at rest"];
        if (dice_.oneIn(kRestsPerTrialTurn)) requirePagesToTurn();
    }

    /// However the reader was treated, it is not stuck.
    void requirePagesToTurn() {
        // The screen is tested first, because back() needs at least one page on show. On the last
        // page there is nothing to turn to.
        const auto mayTurn = [this] {
            const Screen screen = screenOf(host_);
            return (screen == Screen::Pages || screen == Screen::Bars || screen == Screen::OnlinePages ||
                    screen == Screen::OnlineStrip) &&
                   host_.pagesOnScreen().back() < host_.store().reading.maxPage;
        };
        if (!mayTurn()) return;
        weather_.clearUp();
        // Answers that were already delayed get time to arrive. They may change the screen, so the
        // question is asked again, and the page is read only after that: with pages 4 and 5 on
        // show, the swipe must lead to 6.
        host_.advance(Weather::kLongestDelay + 1s);
        if (!mayTurn()) return;
        const int next = host_.pagesOnScreen().back() + 1;
        host_.turnForward();
        comeToRest(host_);
        require(host_.store().reading.p1 == next, "a swipe does not turn to page " + std::to_string(next));
        ++tally_["monkey: checks that a swipe still turns"];
        weather_.change();
    }

    int seed_;
    Dice dice_;
    Tally& tally_;
    std::vector<sim::Loan> loans_;
    std::optional<sim::StandInApp> outside_;  ///< outlasts the app's scenes
    Borrower host_;
    // Members are built in the order of their declaration, and these take references to the ones
    // above them; hands_ also needs profile_, so it must stay below it.
    Weather weather_{host_, dice_, tally_};
    ProfileWatch profile_{host_, tally_};
    Hands hands_{host_, dice_, profile_, tally_};
    std::optional<Leftovers> leftovers_;
};

}  // namespace

void runMonkey(int seed, int events, Tally& tally) {
    Monkey(seed, tally).run(events);
}

}  // namespace zel::soak
