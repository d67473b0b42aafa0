#include "platform/loop.h"

#include <gmock/gmock.h>

#include "platform/shapes.h"

namespace zel {
namespace {

using testing::ElementsAre;

class Scheduling : public testing::Test {
protected:
    void frames(int count) {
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
        scope.after(0ms, [&] { seen.push_back(3); });
    });
    frames(1);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    frames(1);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(Scheduling, ARepeatingTimerEndsByItsCountOrItsOwnHand) {
    scope.repeat(10ms, 2, [&](const TimerTick& tick) { seen.push_back(tick.count); });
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
    transition(scope, std::make_shared<Box>(Size{1, 1}), &Node::x, 1, 1s);
    frames(2);
    EXPECT_DOUBLE_EQ(box->x, 40);
    frames(3);
    EXPECT_EQ(box->x, 90);
    EXPECT_EQ(loop.pendingCount(), 0U);
}

}  // namespace
}  // namespace zel
