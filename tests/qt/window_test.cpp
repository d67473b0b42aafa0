/*
 * Checks the Qt window together with a complete host: mouse, touch, wheel and keys on the way in,
 * and painting, alerts and the scanner on the way out. Events are sent to the real widget, and
 * what reaches the platform is collected in a list of touches and a count of released keys. Most
 * tests call the window's frame step by hand with the loop's time; one starts the window's own
 * clock and measures how often it ticks.
 */
#include "platform/qt/window.h"

#include <gmock/gmock.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/qt/host.h"
#include "platform/qt/http.h"
#include "platform/shapes.h"
#include "simulator/code_camera.h"
#include "tests/host/temp_folder.h"
#include "tests/qt/support.h"

namespace zel::qt {
namespace {

using namespace test;
using testing::ElementsAre;

class InAWindow : public testing::Test {
protected:
    InAWindow() {
        platform.touches.screenWide.listen(scope, [this](const Touch& touch) { touches.push_back(touch); });
        // Counts a key once, on its release, and returns true for the press as well.
        platform.onKey(scope, [this](const KeyEvent& key) { return backKeys += key.released ? 1 : 0, true; });
        device.setWindow(window);
        window.resize(480, 640);
        window.show();
        // Typed keys go to the active window, which the tests with a field or Escape depend on.
        window.activateWindow();
        frames();
    }

    // Processing events after each step delivers what the frame has set off, such as repaints.
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            window.frame(platform.loop.now() + 17ms);
            QCoreApplication::processEvents();
        }
    }

    void pressEscape() { QTest::keyClick(window.windowHandle(), Qt::Key_Escape); }

    TempFolder folder;
    Files files;
    bool hasCamera = true;
    // The device asks for a camera through this function, so a test can take the camera away later
    // by clearing the flag.
    QtDevice device{systemFacts(),
                    [this] { return hasCamera ? std::make_unique<sim::CodeCamera>("4711", 1ms) : nullptr; }};
    QtHttp http{files};
    Host host{device, http, files, {folder / "documents", folder / "resources", folder / "temporary"}};
    Platform& platform = host.platform;
    Window window{platform, host.pictures};
    Scope scope{platform.loop};
    std::vector<Touch> touches;
    int backKeys = 0;
};

TEST_F(InAWindow, ItsShapeTurnsTheScreenAndClicksLandOnTheScaledPicture) {
    struct Case {
        QSize window;
        Orientation orientation;
        Point landsAt;
    };
    // All three show two units a pixel. At 480 by 640 the click at (200, 100) lands on (400, 200).
    // At 480 by 740 a margin of 50 pixels lies above the picture, so y becomes (100 - 50) * 2 =
    // 100. At 740 by 480 the margin is at the left, and x becomes (200 - 50) * 2 = 300.
    for (const Case& c :
         {Case{{480, 640}, Orientation::Portrait, {400, 200}}, Case{{480, 740}, Orientation::Portrait, {400, 100}},
          Case{{740, 480}, Orientation::LandscapeLeft, {300, 200}}}) {
        window.resize(c.window);
        frames();
        QTest::mouseClick(&window, Qt::LeftButton, {}, {200, 100});
        EXPECT_EQ(platform.orientation(), c.orientation);
        EXPECT_EQ(touches.back().at, c.landsAt);
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, {10, 100});  // on the black margin
    QTest::mouseClick(&window, Qt::RightButton, {}, {200, 100});
    // Three clicks with a press and a release each; the click on the margin and the right button
    // add nothing.
    EXPECT_EQ(touches.size(), 6U);
}

TEST_F(InAWindow, ATouchScreenGivesEachFingerOnce) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The sequence is sent when the temporary dies at the end of the statement, so both fingers go
    // down in one event.
    QTest::touchEvent(&window, screen.get()).press(0, {100, 100}).press(1, {200, 200});
    QTest::touchEvent(&window, screen.get()).release(0, {100, 100}).release(1, {200, 200});
    // Two fingers, each down and up. Mouse events made from the same touches would raise the
    // count.
    ASSERT_EQ(touches.size(), 4U);
    EXPECT_NE(touches[0].id, touches[1].id);
    EXPECT_TRUE(touches[3].ended());
}

TEST_F(InAWindow, ControlAndWheelPinchSteadilyAboutThePointer) {
    // One notch of the wheel is 120. Upwards it spreads the two made-up fingers by 1.25, downwards
    // it draws them together to 1 / 1.25 = 0.8.
    for (const int direction : {1, -1}) {
        touches.clear();
        QWheelEvent wheel({200, 300}, {}, {}, {0, 120 * direction}, {}, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
        frames(20);

        ASSERT_GE(touches.size(), 8U);
        // The fingers start on opposite sides of the pointer, at two units a pixel.
        EXPECT_EQ((touches[0].at + touches[1].at) * 0.5, (Point{400, 600}));
        std::map<int, Point> fingers{{touches[0].id, touches[0].at}, {touches[1].id, touches[1].at}};
        const auto spread = [&] { return distance(fingers.begin()->second, fingers.rbegin()->second); };
        const double first = spread();
        // Replays the touches one finger at a time; the distance may pause but must never go back,
        // or the zoom would jitter.
        for (const Touch& touch : touches) {
            const double before = spread();
            fingers[touch.id] = touch.at;
            EXPECT_GE((spread() - before) * direction, 0);
        }
        EXPECT_NEAR(spread() / first, std::pow(1.25, direction), 0.01);
        EXPECT_EQ(std::ranges::count_if(touches, &Touch::lifted), 2);
    }
}

TEST_F(InAWindow, TheFieldTakesTypingAndLeavesEscapeToTheApp) {
    const auto field = platform.stage.root().add<TextField>(Size{400, 70});
    field->moveTo({480, 640});
    // A frame has to pass after each change to the field before the window directs keys by it.
    frames();
    QTest::keyClick(window.windowHandle(), '4');
    pressEscape();
    EXPECT_EQ(field->text(), "4");
    EXPECT_EQ(backKeys, 1);

    field->setText("");
    frames();
    QTest::keyClick(window.windowHandle(), '2');
    field->visible = false;
    frames();
    // The hidden field no longer takes typing, so the text stays "2".
    QTest::keyClick(window.windowHandle(), '3');
    EXPECT_EQ(field->text(), "2");
}

TEST_F(InAWindow, MinimisingSuspendsAndRestoringResumes) {
    std::vector<SystemEvent::Type> events;
    platform.systemEvents.listen(scope, [&](const SystemEvent& event) { events.push_back(event.type); });
    window.showMinimized();
    frames();
    window.showNormal();
    frames();
    EXPECT_THAT(events, ElementsAre(SystemEvent::Type::Suspend, SystemEvent::Type::Resume));
}

TEST_F(InAWindow, ItPaintsWhenPixelsArriveAndThenRests) {
    files.write(folder / "page", encoded(filled({30, 40}, Qt::red)));
    platform.stage.root().add<Image>(host.pictures.load(folder / "page", Decode::Ahead));
    window.frame(platform.loop.now());
    QCoreApplication::sendPostedEvents(&window);  // paints, but takes no delivery of pixels
    const int painted = window.counts().frames;
    EXPECT_EQ(window.counts().blankPictures, 1);

    host.pictures.waitUntilDecoded();
    // Ten frames but a single new paint: the arrival of the pixels calls for it, and after that
    // nothing changes.
    frames(10);
    EXPECT_EQ(window.counts().frames, painted + 1);
    EXPECT_EQ(window.counts().blankPictures, 1);
}

TEST_F(InAWindow, OnItsOwnItTicksWhileSomethingMovesAndSleepsOtherwise) {
    int ticks = 0;
    scope.eachFrame([&] { ++ticks; }, [] { return false; });  // counts the frames that come, and asks for none
    const auto ticksWithin = [&](int ms) {
        ticks = 0;
        QTest::qWait(ms);
        return ticks;
    };
    window.start();
    // Lets the start settle; its ticks are not judged.
    ticksWithin(50);
    EXPECT_LE(ticksWithin(300), 2) << "a still screen";

    FrameListener moving(scope, [] {});
    moving.start();
    // A low bound that a slow machine also meets; at 17 ms a frame there would be about 17.
    EXPECT_GE(ticksWithin(300), 6);
    moving.stop();
    ticksWithin(50);
    EXPECT_LE(ticksWithin(300), 2);

    bool fired = false;
    scope.after(100ms, [&] { fired = true; });
    runUntil([&] { return fired; });
    // The count still includes the 300 ms measured before the timer was set, so the bound covers
    // both stretches.
    EXPECT_LE(ticks, 2) << "a timer wakes the window for itself alone";

    touches.clear();
    QWheelEvent wheel({200, 300}, {}, {}, {0, 120}, {}, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    // Nobody steps the frames here, so the pinch has to keep the window ticking until both fingers
    // are lifted.
    runUntil([&] { return std::ranges::count_if(touches, &Touch::lifted) == 2; });
}

TEST_F(InAWindow, AnAlertAnswersWithItsButtonsIndex) {
    int pressed = -1;
    device.showAlert({"Title", "Message", {"No", "Yes"}}, [&](int button) { pressed = button; });
    // Showing the alert returns before anything is chosen.
    EXPECT_EQ(pressed, -1);
    // The button is found by its text because the message box may arrange its buttons in another
    // order than the list given. The answer must still be the index in that list.
    for (QAbstractButton* button : window.findChild<QMessageBox*>()->buttons()) {
        if (button->text() == "Yes") button->click();
    }
    EXPECT_EQ(pressed, 1);
}

TEST_F(InAWindow, TheScannerCallsBackOnlyWithACode) {
    device.scanQRCode([](const std::string&) { ADD_FAILURE() << "cancelled"; });
    pressEscape();
    // Escape closes the scanner and must not reach the app as well.
    EXPECT_EQ(backKeys, 0);

    std::string code;
    device.scanQRCode([&](const std::string& text) { code = text; });
    runUntil([&] { return !code.empty(); });
    EXPECT_EQ(code, "4711");

    hasCamera = false;
    device.scanQRCode([](const std::string&) { ADD_FAILURE() << "no camera"; });
    // Without a camera a message appears instead, and the callback stays silent.
    EXPECT_TRUE(window.findChild<QMessageBox*>());
}

}  // namespace
}  // namespace zel::qt
