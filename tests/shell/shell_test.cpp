/*
 * Runs the whole shell on a simulated host and checks what lies around the individual screens:
 * start, rotation, launch URLs, the navigation bar, the connection state, the Back key and new
 * folders. load() prepares the shell without showing a screen, and the start event brings the
 * first one; launch() is used where a running app is needed. The tests then change the device or
 * send it events and look at the scene, the shapes or the store.
 */
#include <gmock/gmock.h>

#include "shell/scene_names.h"
#include "tests/host/host.h"

namespace zel::test {
namespace {

constexpr const char* kExitQuestion = "Would you like to close the App ?";

class ShellTest : public testing::Test, public Host {};

TEST_F(ShellTest, TheStartEventBringsTheFirstScreenAndRotationItsTwin) {
    load(Orientation::LandscapeRight);
    EXPECT_TRUE(read("bookprofile.txt"));
    EXPECT_TRUE(shapes().empty());
    // Turning the device before the start event must not bring up a screen early.
    rotate(Orientation::Portrait);
    rotate(Orientation::LandscapeLeft);
    EXPECT_EQ(scene(), "");

    start();
    // Lying flat tells nothing about portrait or landscape, so FaceUp and FaceDown keep the scene
    // of the turn before.
    const std::vector<std::pair<Orientation, std::string>> turns{{Orientation::LandscapeRight, "scene_bookshelf_h"},
                                                                 {Orientation::FaceUp, "scene_bookshelf_h"},
                                                                 {Orientation::PortraitUpsideDown, "scene_bookshelf"},
                                                                 {Orientation::FaceDown, "scene_bookshelf"}};
    for (const auto& [orientation, expected] : turns) {
        rotate(orientation);
        suspendAndResume();
        settle();
        EXPECT_EQ(scene(), expected);
        // The bar has to be laid out anew for each width, also after a suspension.
        EXPECT_EQ(find("naviBar").width(), screen().width());
    }
    // The scene that was left is removed, not kept beside its twin.
    EXPECT_FALSE(platform().scenes.exists("scene_bookshelf_h"));
}

TEST_F(ShellTest, RotationLeavesTheOnlineReadersTransitAlone) {
    launch();
    // An empty scene is enough here: the shell has to recognise it by name and not look for a
    // twin.
    platform().scenes.add(kOnlineTransitScene, [] { return std::make_unique<Scene>(); });
    platform().scenes.go(kOnlineTransitScene);
    rotate(Orientation::LandscapeLeft);
    EXPECT_EQ(scene(), kOnlineTransitScene);
}

TEST_F(ShellTest, ALaunchURLIsKeptButNotLogged) {
    launch();
    openWithURL("zelreader://host/:ticket:secret:1");
    EXPECT_EQ(store().screen.launchURL, "zelreader://host/:ticket:secret:1");
    // The URL carries a ticket, which must not end up in the log.
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("secret"))));
}

TEST_F(ShellTest, TheBarIsSizedByTheDevice) {
    struct Case {
        DeviceFacts facts;
        int sizeClass;
        double height;
    };
    // The first three classes agree with the screen diagonal in inches, rounded: 720 by 1280 at
    // 320 per inch gives 4.6 and so 5, 800 by 1280 at 160 gives 9.4 and so 9, and at 190 gives 7.9
    // and so 8. Without measurements, Android and the desktop get 7.
    for (const Case& c : {Case{{PlatformName::Android, "", "", {720, 1280}, 320, 320, 48}, 5, 120},
                          Case{{PlatformName::Android, "", "", {800, 1280}, 160, 160}, 9, 55},
                          Case{{PlatformName::Android, "", "", {800, 1280}, 190, 190}, 8, 88},
                          Case{{PlatformName::Android}, 7, 88}, Case{{PlatformName::IOS, "iPhone"}, 5, 120},
                          Case{{PlatformName::IOS, "iPad"}, 9, 55}, Case{kDesktop, 7, 88}}) {
        device.deviceFacts = c.facts;
        launch();
        EXPECT_EQ(shell().gSystem.calculateSize(), c.sizeClass);
        EXPECT_NEAR(find("naviBar").height(), c.height, 1e-9);
        EXPECT_NEAR(find("naviBar").yMin, screen().belowStatusBar(), 1e-9);
    }
}

TEST_F(ShellTest, TheConnectionIsReadOnTheFirstFrameAndEveryNinth) {
    load();
    frames(1);
    EXPECT_TRUE(store().network.gNetworkStatus && store().network.gWifi);
    device.connection = {.isConnected = false, .isMobile = true};
    // These are frames 2 to 9, which still show the old state; the next reading falls on frame 10.
    frames(8);
    EXPECT_TRUE(store().network.gNetworkStatus);
    frames(1);
    EXPECT_FALSE(store().network.gNetworkStatus || store().network.gWifi);
}

TEST_F(ShellTest, TheBackKeyAsksOnceWhetherToExit) {
    launch();
    // A key the shell does not handle is reported as such, so the platform can deal with it.
    EXPECT_FALSE(platform().reportKey({KeyEvent::Key::Other, true}));
    pressBack();
    // The second press must not stack another question, since a single "No" has to clear the
    // screen.
    pressBack();
    tap("No");
    EXPECT_FALSE(shows(kExitQuestion) || device.exited);

    pressBack();
    rotate(Orientation::LandscapeLeft);
    settle();
    // The open question survives the change of scene and is centred anew: 1280 / 2 = 640.
    EXPECT_NEAR(find(kExitQuestion).center().x, 640, 1e-9);
    tap("Yes");
    EXPECT_TRUE(device.exited);
}

TEST_F(ShellTest, OnlyAPlainNameGetsFolders) {
    load();
    // A name that leads out of the documents folder is ignored. A plain one gets two folders, the
    // second with "thumb" added to the name.
    shell().gSystem.createFolder("../outside");
    shell().gSystem.createFolder("B12");
    EXPECT_FALSE(files.exists(documents() / "../outside"));
    EXPECT_TRUE(files.exists(documents() / "B12") && files.exists(documents() / "B12thumb"));
}

}  // namespace
}  // namespace zel::test
