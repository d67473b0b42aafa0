/*
 * Checks how a stage turns its tree of shapes into a display list, and how two such lists are
 * compared to find the area to repaint. Expected values are in stage units, where the upright
 * picture measures 960 by 1280.
 */
#include "platform/stage.h"

#include <gmock/gmock.h>

#include "platform/shapes.h"

namespace zel {
namespace {

TEST(Stage, TheMarginOfATallScreenIsDrawnOn) {
    Stage stage;
    stage.viewport = Viewport::letterbox({480, 800}, 20);
    // 480 pixels across 960 units make two units a pixel, so 800 pixels are 1600 units. The 320
    // beyond the picture's 1280 are split into 160 above and below. The 20 pixel status bar takes
    // 40 units, from -160 to -120.
    EXPECT_EQ(stage.viewport.screen(), (Rect{0, -160, 960, 1440}));
    EXPECT_EQ(stage.viewport.belowStatusBar(), -120);
    EXPECT_EQ(Viewport::letterbox({800, 480}, 0).screen(), (Rect{-160, 0, 1440, 960}));

    stage.root().add<Box>(Rect{0, -150, 10, -100});
    stage.root().add<Box>(Rect{0, -250, 10, -200});
    EXPECT_EQ(stage.displayList().size(), 1U);
}

TEST(Stage, ShapesAreCentredAndTakeTheirGroupsPlaceScaleAndAlpha) {
    Stage stage;
    const auto group = stage.root().add<Group>();
    const auto box = stage.root().add<Box>(Size{20, 10});
    // Moves the box out of the root. Around its centre it spans 20 by 10, doubled to 40 by 20
    // about (100, 200); the alphas multiply to 0.25.
    group->insert(box);
    group->moveTo({100, 200});
    group->setScale(2);
    group->alpha = box->alpha = 0.5;

    const DisplayList list = stage.displayList();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].quad, Quad::of({80, 190, 120, 210}));
    EXPECT_EQ(list[0].alpha, 0.25);

    // Pulling both right corners in by the full width of 20 leaves no area to draw.
    box->corners = {.bottomRight = {-20, 0}, .topRight = {-20, 0}};
    EXPECT_TRUE(stage.displayList().empty());
}

TEST(Stage, OnlyWhatVisiblyChangedIsDamaged) {
    Stage stage;
    stage.root().add<Box>(Rect{0, 0, 960, 1280});
    const auto box = stage.root().add<Box>(Rect{10, 10, 20, 20});
    const auto hidden = stage.root().add<Box>(Rect{0, 0, 500, 500});
    stage.root().add<Box>(Rect{800, 800, 900, 900});
    hidden->visible = false;
    const auto damageOf = [&](const std::function<void()>& change) {
        const DisplayList before = stage.displayList();
        change();
        return damage(before, stage.displayList());
    };

    EXPECT_TRUE(damageOf([&] { hidden->x += 5; }).empty());
    EXPECT_EQ(damageOf([&] { box->x += 30; }), (Rect{10, 10, 50, 20}));
    // The box now lies at 40 to 50 across and 10 to 20 down; the stroke adds 2 on every side.
    EXPECT_EQ(damageOf([&] { box->strokeWidth = 2; }), (Rect{38, 8, 52, 22}));
    EXPECT_FALSE(damageOf([&] { box->toBack(); }).empty());
    EXPECT_EQ(damageOf([&] { box->remove(); }), (Rect{38, 8, 52, 22}));
}

}  // namespace
}  // namespace zel
