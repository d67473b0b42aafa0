/*
 * Checks the order in which a scene manager hides one scene and shows the next, with and without a
 * cross-fade. The scenes do nothing but write to a shared log, and a test may plant a reaction
 * that calls back into the manager from inside a handler. Comparing the whole log makes a missing,
 * doubled or misplaced call fail.
 */
#include "platform/scenes.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;

class Scenes : public testing::Test {
protected:
    struct Reporting : Scene {
        Reporting(Scenes& test, std::string name) : test(test), name(std::move(name)) {}
        ~Reporting() override { test.events.push_back(name + " gone"); }
        void show(Phase phase) override { report(phase == Phase::Will ? " shows" : " shown"); }
        void hide(Phase phase) override { report(phase == Phase::Will ? " hides" : " hidden"); }
        void report(const char* what) {
            // Taking the entry out of the map first makes a reaction fire once. It runs before its
            // own event is logged, so a nested change carried out on the spot would log ahead of
            // it.
            if (const auto reaction = test.reactions.extract(name + what)) reaction.mapped()();
            test.events.push_back(name + what);
        }
        Scenes& test;
        std::string name;
    };

    Scenes() {
        for (const char* name : {"a", "b", "c"}) {
            scenes.add(name, [this, name] { return std::make_unique<Reporting>(*this, name); });
        }
        scenes.go("a");
        events.clear();
    }

    // Declared before the manager and so destroyed after it, because scenes still log from their
    // destructors.
    std::vector<std::string> events;
    std::map<std::string, std::function<void()>> reactions;
    Loop loop;
    std::shared_ptr<Group> layer = std::make_shared<Group>();
    SceneManager scenes{loop, layer, [this](const std::string&) { events.emplace_back("logged"); }};
};

TEST_F(Scenes, AChangeAskedForInAHandlerWaitsItsTurn) {
    reactions["b shows"] = [&] { scenes.go("c"); };
    scenes.go("b", 100ms);
    EXPECT_THAT(events,
                ElementsAre("a hides", "b shows", "a hidden", "b shown", "b hides", "c shows", "b hidden", "c shown"));
    EXPECT_EQ(scenes.previous(), "b");
}

TEST_F(Scenes, AChangeDuringACrossFadeCutsItShort) {
    scenes.go("b", 100ms);
    const auto faded = scenes.currentScene()->view;
    // Half of the 100 ms fade, hence an alpha of 0.5.
    loop.frame(50ms);
    EXPECT_EQ(faded->alpha, 0.5);
    scenes.go("a", 100ms);
    loop.frame(150ms);
    EXPECT_THAT(events,
                ElementsAre("a hides", "b shows", "a hidden", "b shown", "b hides", "a shows", "b hidden", "a shown"));
    EXPECT_FALSE(faded->visible);
    EXPECT_EQ(scenes.currentScene()->view->alpha, 1);
    EXPECT_EQ(loop.pendingCount(), 0U);
}

TEST_F(Scenes, TheSceneOnShowIsHiddenAndShownAgain) {
    scenes.go("a");
    // The scene just left is also the current one here, so it must survive: no "a gone" is logged.
    scenes.removePrevious();
    EXPECT_THAT(events, ElementsAre("a hides", "a shows", "a hidden", "a shown"));
    EXPECT_TRUE(scenes.currentScene()->view->visible);
    EXPECT_TRUE(scenes.currentScene()->view->touchable);
}

TEST_F(Scenes, ASceneThatRemovesItselfOutlivesItsHandler) {
    reactions["a hides"] = [&] { scenes.remove("a"); };
    scenes.go("b");
    // No "a hidden" follows, and the scene is destroyed after its handler has returned.
    EXPECT_THAT(events, ElementsAre("a hides", "b shows", "b shown", "a gone"));
    EXPECT_EQ(layer->children().size(), 1U);
}

TEST_F(Scenes, AnUnknownNameIsLoggedAndChangesNothing) {
    scenes.go("nowhere");
    EXPECT_THAT(events, ElementsAre("logged"));
    EXPECT_EQ(scenes.current(), "a");
}

}  // namespace
}  // namespace zel
