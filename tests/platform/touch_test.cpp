/*
 * Checks who hears a finger and in what order: plain listeners, a button, a scroll view and last
 * the screen-wide listener. Each of them appends a letter to one string, which is cleared before
 * every finger event, so the returned string is the route that event took. Time passes only when a
 * test steps the loop, which makes flings and spring-backs repeatable.
 */
#include <gmock/gmock.h>

#include "platform/button.h"
#include "platform/scroll_view.h"
#include "platform/touch_router.h"

namespace zel {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

// Gives the button an area of 100 by 100 to hit without decoding an image.
struct Square : Picture {
    const std::filesystem::path& path() const override { return file; }
    Size size() const override { return {100, 100}; }
    std::filesystem::path file;
};

class Touching : public testing::Test {
protected:
    Touching() {
        router.screenWide.listen(scope, [this](const Touch&) { heard += 'S'; });
    }

    std::shared_ptr<Box> listener(Group& parent, char name, bool keeps) {
        auto box = parent.add<Box>(Rect{0, 0, 100, 100});
        // The comma logs the name first and then returns whether this listener keeps the touch.
        box->onTouch(scope, [=, this](const Touch&) { return heard += name, keeps; });
        return box;
    }

    std::shared_ptr<ScrollView> scrollView(double height, ScrollView::Axes axes = ScrollView::Axes::Vertical) {
        auto view = stage.root().add<ScrollView>(loop, Rect{0, 0, 500, 500}, axes);
        view->setScrollHeight(height);
        view->onScroll(scope, [this](const ScrollEvent& event) {
            heard += 'V';
            if (event.limit) limits.push_back(*event.limit);
        });
        return view;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) loop.frame(loop.now() + 16ms);
    }

    /// Who heard of it.
    std::string finger(TouchPhase phase, Point at, int id = 0) {
        heard.clear();
        router.finger(phase, id, at, loop.now());
        return heard;
    }

    void drag(Point from, Point to, int restingFrames = 0) {
        finger(Began, from);
        // Ten moves with a frame between them give the finger a speed. Frames spent resting before
        // the release let that speed die, so the content is not flung.
        for (int step = 1; step <= 10; ++step) {
            frames(1);
            finger(Moved, from + (to - from) * (step / 10.0));
        }
        frames(restingFrames);
        finger(Ended, to);
    }

    Loop loop;
    Stage stage;
    TouchRouter router{loop, stage};
    Scope scope{loop};
    std::string heard;
    std::vector<Direction> limits;
};

TEST_F(Touching, TouchesGoFrontToBackUntilOneKeepsThem) {
    const auto back = listener(stage.root(), 'b', true);
    const auto front = listener(stage.root(), 'f', false);
    // Lies in front of both but has no listener, so it must not block the touch.
    stage.root().add<Box>(Rect{0, 0, 100, 100});
    EXPECT_EQ(finger(Began, {50, 50}, 1), "fb");
    EXPECT_EQ(finger(Moved, {150, 50}, 1), "S");  // no plain listener holds a finger

    back->visible = false;
    EXPECT_EQ(finger(Began, {50, 50}, 2), "fS");
    back->touchableWhenInvisible = true;
    // Inserting it again brings it to the front, where it keeps the touch before the other box
    // hears of it.
    stage.root().insert(back);
    EXPECT_EQ(finger(Began, {50, 50}, 3), "b");
}

TEST_F(Touching, ATrembleIsNoMoveAndAStrayFingerNoTouch) {
    finger(Began, {50, 50});
    // The offset (4, 3) is a distance of 5, too short to count as a move. Once the finger has
    // moved 20 away, even a return to within 1 of the start is reported.
    EXPECT_EQ(finger(Moved, {54, 53}), "");
    EXPECT_EQ(finger(Moved, {70, 50}), "S");
    EXPECT_EQ(finger(Moved, {51, 50}), "S");
    router.cancelAll();
    EXPECT_EQ(finger(Ended, {51, 50}), "");
}

TEST_F(Touching, AButtonHoldsItsFingerAndActsOnlyWhenReleasedOverIt) {
    const auto button = stage.root().add<Button>(scope, std::make_shared<Square>(), [this] { heard += '!'; });
    finger(Began, {10, 10});
    // Far outside the button, yet the screen-wide listener hears nothing, because the button still
    // holds the finger.
    EXPECT_EQ(finger(Moved, {300, 10}), "");
    EXPECT_EQ(finger(Ended, {10, 10}), "!");

    for (const auto& [phase, at] : {std::pair(Ended, Point{300, 10}), std::pair(Canceled, Point{10, 10})}) {
        finger(Began, {10, 10});
        EXPECT_EQ(finger(phase, at), "");
    }
    finger(Began, {300, 10});
    EXPECT_EQ(finger(Ended, {10, 10}), "");
    finger(Began, {10, 10});
    button->remove();
    EXPECT_EQ(finger(Ended, {10, 10}), "");
}

TEST_F(Touching, AScrollViewComesAfterItsRowsAndClipsThem) {
    const auto view = scrollView(2000);
    const auto row = listener(view->content(), 'r', false);
    EXPECT_EQ(finger(Began, {50, 50}), "rV");
    EXPECT_EQ(finger(Ended, {50, 50}), "V");

    // Centred on 500, the row reaches from 450 to 550 while the view ends at 500. A touch at 520
    // therefore misses both, and the drawn part stops at 500.
    row->y = 500;
    EXPECT_EQ(finger(Began, {50, 520}), "S");
    EXPECT_EQ(stage.displayList().at(0).extent(), (Rect{0, 450, 100, 500}));
}

TEST_F(Touching, AScrollViewFollowsFlingsAndTakesTheWheel) {
    const auto view = scrollView(2000);
    // Twenty frames at rest before the release: the content follows the finger by exactly 200 and
    // stays there.
    drag({50, 400}, {50, 200}, 20);
    frames(200);
    EXPECT_EQ(view->content().y, -200);

    // Released while moving, this drag passes the -400 that the finger alone would reach.
    drag({50, 400}, {50, 200});
    frames(200);
    EXPECT_LT(view->content().y, -600);
    EXPECT_EQ(loop.pendingCount(), 0U);

    router.wheel({50, 50}, -9000);
    // The lowest position is the view's height less the content's, 500 - 2000 = -1500. Being
    // stopped there by the wheel is not reported as a limit.
    EXPECT_EQ(view->content().y, -1500);
    // A listener in front that keeps touches also keeps the wheel from the view.
    listener(stage.root(), 'c', true);
    router.wheel({50, 50}, 100);
    EXPECT_EQ(view->content().y, -1500);
    EXPECT_TRUE(limits.empty());
}

TEST_F(Touching, ADragIntoALimitIsReportedOnceAndSpringsBack) {
    // Content of 100 in a view of 500 has nowhere to scroll, so any drag runs into a limit at
    // once.
    const auto view = scrollView(100, ScrollView::Axes::Both);
    // The sideways drags drift by 10 vertically, which must not be reported as a second direction.
    for (const Point way : {Point{0, 200}, Point{0, -200}, Point{-200, 10}, Point{200, 10}}) {
        drag({250, 250}, Point{250, 250} + way);
        EXPECT_NE(view->content().position(), Point{});
        frames(200);
        EXPECT_EQ(view->content().position(), Point{});
    }
    EXPECT_THAT(limits, ElementsAre(Direction::Down, Direction::Up, Direction::Left, Direction::Right));
}

}  // namespace
}  // namespace zel
