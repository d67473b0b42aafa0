/*
 * Runs the loop on a clock that the tests move by hand, so timers, transitions and animations can
 * be checked to the millisecond. Callbacks are registered through a scope and end with it. Two
 * questions recur: whether a callback fires in the right frame, and whether the loop still asks
 * for frames or timers once there is nothing left to do.
 */
#include "platform/loop.h"

#include <gmock/gmock.h>

#include "platform/shapes.h"
#include "platform/stage.h"

namespace zel {
namespace {

using testing::ElementsAre;

class Scheduling : public testing::Test {
protected:
    void frames(int count) {
        // Each frame moves the clock on by 10 ms, so timers due at 3 ms and 8 ms fall into the
        // same one.
        for (int i = 0; i < count; ++i) loop.frame(loop.now() + 10ms);
    }

    Loop loop;
    Scope scope{loop};
    std::vector<int> seen;
};

TEST_F(Scheduling, TimersFireInOrderAndNeverInTheFrameThatSetThem) {
    scope.after(8ms, [&] { seen.push_back(2); });
    scope.after(3ms, [&] {
        seen.push_back(1);
        // Even with no delay this waits for the next frame, so a timer that keeps setting another
        // cannot trap the loop in a single frame.
        scope.after(0ms, [&] { seen.push_back(3); });
    });
    frames(1);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    frames(1);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(Scheduling, ARepeatingTimerEndsByItsCountOrItsOwnHand) {
    scope.repeat(10ms, 2, [&](const TimerTick& tick) { seen.push_back(tick.count); });
    // Allowed nine ticks, it cancels itself in its first, at 30 ms, and so adds just one entry.
    scope.repeat(30ms, 9, [&](const TimerTick& tick) {
        seen.push_back(-tick.count);
        tick.timer.cancel();
    });
    frames(20);
    EXPECT_THAT(seen, ElementsAre(1, 2, -1));
    EXPECT_EQ(loop.pendingCount(), 0U);
}

TEST_F(Scheduling, CallbacksDieWithTheirScopeEvenWithinAFrame) {
    auto doomed = std::make_unique<Scope>(loop);
    Signal<int> signal;
    // The scope is destroyed by its own timer. The one at 2 ms is due in the same frame and must
    // already be dead, as must the frame listener, the signal's listener and the guarded
    // completion.
    doomed->after(1ms, [&] { doomed.reset(); });
    doomed->after(2ms, [] { ADD_FAILURE(); });
    doomed->eachFrame([] { ADD_FAILURE(); });
    signal.listen(*doomed, [](int) { ADD_FAILURE(); });
    const auto completion = doomed->guard([] { ADD_FAILURE(); });
    frames(1);
    signal.send(1);
    completion();
    EXPECT_EQ(loop.pendingCount(), 0U);
}

TEST_F(Scheduling, AFrameListenerStartedTwiceRunsOnce) {
    FrameListener listener(scope, [&] { seen.push_back(0); });
    listener.start();
    listener.start();
    frames(2);
    listener.stop();
    frames(2);
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(Scheduling, ATransitionEndsOnItsGoalOrWithItsNode) {
    const auto box = std::make_shared<Box>(Size{1, 1});
    transition(scope, box, &Node::x, 90, 45ms);
    // Nothing else holds this box, so the transition must end with it, long before its second is
    // over.
    transition(scope, std::make_shared<Box>(Size{1, 1}), &Node::x, 1, 1s);
    frames(2);
    // After 20 of 45 ms the way covered is 90 * 20 / 45 = 40. The frame at 50 ms is past the end,
    // and x stops at exactly 90 without overshooting.
    EXPECT_DOUBLE_EQ(box->x, 40);
    frames(3);
    EXPECT_EQ(box->x, 90);
    EXPECT_EQ(loop.pendingCount(), 0U);
}

struct Frame : Picture {
    const std::filesystem::path& path() const override { return file; }
    Size size() const override { return {10, 10}; }
    std::filesystem::path file;
};

TEST_F(Scheduling, FramesAreNeededExactlyWhileSomethingMovesOnThem) {
    EXPECT_FALSE(loop.needsFrames());

    {
        FrameListener listener(scope, [] {});
        listener.start();
        EXPECT_TRUE(loop.needsFrames());
        listener.stop();
        EXPECT_FALSE(loop.needsFrames());
    }

    transition(scope, std::make_shared<Box>(Size{1, 1}), &Node::x, 10, 30ms);
    EXPECT_TRUE(loop.needsFrames());
    frames(3);
    EXPECT_FALSE(loop.needsFrames());

    // An animation plays on frames only while it can be seen: shown, and on the screen.
    Stage stage;
    auto layer = stage.root().add<Group>();
    const std::vector<std::shared_ptr<const Picture>> pictures(3, std::make_shared<Frame>());
    auto animation = std::make_shared<Animation>(loop, pictures);
    animation->moveTo(stage.viewport.screen().center());
    animation->play();
    EXPECT_FALSE(loop.needsFrames()) << "in no tree";
    layer->insert(animation);
    EXPECT_TRUE(loop.needsFrames());
    // Four ways to be out of sight: the animation hidden, its layer hidden, the layer fully
    // transparent, and the layer moved up by a whole screen. Each is undone before the next, so
    // each is tested alone.
    for (const auto& hide : std::vector<std::function<void(bool)>>{
             [&](bool hidden) { animation->visible = !hidden; }, [&](bool hidden) { layer->visible = !hidden; },
             [&](bool hidden) { layer->alpha = hidden ? 0 : 1; },
             [&](bool hidden) { layer->y = hidden ? -stage.viewport.screen().height() : 0; }}) {
        hide(true);
        EXPECT_FALSE(loop.needsFrames());
        hide(false);
        EXPECT_TRUE(loop.needsFrames());
    }
    frames(2);
    EXPECT_EQ(animation->currentFrame(), 3) << "one picture a frame";
    animation->stopAtFrame(1);
    EXPECT_FALSE(loop.needsFrames());
}

TEST_F(Scheduling, ATimerNeedsNoFramesAndFiresOnTime) {
    scope.after(250ms, [&] { seen.push_back(static_cast<int>(loop.now().count())); });
    // Cancelled at once, so the next timer reported below is the one at 250 ms and not this one.
    scope.after(100ms, [&] { seen.push_back(static_cast<int>(loop.now().count())); }).cancel();
    EXPECT_FALSE(loop.needsFrames());
    ASSERT_EQ(loop.nextTimer(), 250ms);

    // One millisecond early nothing may fire; the frame after it runs at exactly the time the loop
    // itself named.
    loop.frame(249ms);
    EXPECT_TRUE(seen.empty());
    loop.frame(*loop.nextTimer());
    EXPECT_THAT(seen, ElementsAre(250));
    EXPECT_EQ(loop.nextTimer(), std::nullopt);
}

TEST_F(Scheduling, AnEventIsStampedWithTheHostsClockAndWakesItOnce) {
    Millis hostTime = 40ms;
    int wakes = 0;
    loop.setHost({.clock = [&] { return hostTime; }, .wake = [&] { ++wakes; }});

    // The host's clock runs on without any frame, so the loop's own time is stale until the event
    // brings it up to 5 s.
    hostTime = 5s;
    loop.dispatch([&] {
        loop.dispatch([] {});  // within the event: no second wake
        scope.after(200ms, [&] { seen.push_back(1); });
    });
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(loop.now(), 5s);
    EXPECT_EQ(loop.nextTimer(), 5200ms) << "counted from the event, not from the last frame";

    // What a frame dispatches is no event of its own.
    loop.frame(5200ms);
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace zel
