/*
 * Drives DragControl frame by frame on a small tree of clips, without a game around it. A test
 * starts a drag or a turn with the stage point of the press and then calls follow with the pointer
 * and the stage, once for each frame. A dragged part closes 20% of its remaining distance in a
 * frame and a turned one 10% of its remaining angle. Tests of a resting place therefore run many
 * frames, while tests of the rate look at the first few.
 */
#include "engine/DragControl.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using engine::DragControl;
using platform::Clip;
using platform::ClipPtr;
using platform::Point;

// stage > engine > world (the view's centre) > object > part, as in a real view.
struct Tree {
    ClipPtr stage = Clip::make("stage");
    ClipPtr screen = Clip::make("screen");
    ClipPtr world = Clip::make("wereld");
    ClipPtr object = Clip::make("d1");
    ClipPtr part = Clip::make("lade");

    Tree() {
        stage->addChild(screen);
        screen->addChild(world);
        world->addChild(object);
        object->addChild(part);
        // The offsets add up to 365 across (5 + 350 + 10) and 220 down (240 - 20), the numbers
        // that over() adds. Change both together.
        screen->x = 5;
        world->x = 350;
        world->y = 240;
        object->x = 10;
        object->y = -20;
    }
    // The pointer over a point in the object's units.
    Point over(double x, double y) const { return {x + 365, y + 220}; }
};

// Holds the pointer still while the part catches up. After 200 frames a factor of 0.8 to the power
// 200 is left of the distance, far below the tolerances used here.
void run(DragControl& drag, const Tree& t, Point pointer, int frames) {
    for (int i = 0; i < frames; ++i)
        drag.follow(pointer, *t.stage);
}

// Equal bounds of -1 and -1 switch the horizontal axis off: x stays at 0 and is not pulled to -1.
// The vertical axis stops at 70 and at -51.5, although the pointer goes to 300 and -300.
TEST(DragControl, DrawerMovesOnlyVerticallyWithinItsBounds) {
    Tree t;
    DragControl drag;
    drag.makeDragThing(t.part, t.over(0, 0), -1, -1, -51.5, 70);
    run(drag, t, t.over(200, 300), 200);
    EXPECT_DOUBLE_EQ(t.part->x, 0);
    EXPECT_NEAR(t.part->y, 70, 1e-6);
    run(drag, t, t.over(-200, -300), 200);
    EXPECT_DOUBLE_EQ(t.part->x, 0);
    EXPECT_NEAR(t.part->y, -51.5, 1e-6);
}

// The press at (10, 0) on a part at (12, 4) gives an offset of (2, 4). With the pointer at (110,
// -50) the part therefore comes to rest at (112, -46).
TEST(DragControl, FreeBoundsFollowThePointerKeepingTheGrabOffset) {
    Tree t;
    t.part->x = 12;
    t.part->y = 4;
    DragControl drag;
    drag.makeDragThing(t.part, t.over(10, 0), -1000, 1000, -1000, 1000);
    run(drag, t, t.over(110, -50), 200);
    EXPECT_NEAR(t.part->x, 112, 1e-6);
    EXPECT_NEAR(t.part->y, -46, 1e-6);
}

// Without bounds neither axis moves, yet the drag counts as running until it is ended.
TEST(DragControl, NoBoundsLeavesThePartStill) {
    Tree t;
    t.part->x = 7;
    DragControl drag;
    drag.makeDragThing(t.part, t.over(0, 0));
    run(drag, t, t.over(100, 100), 30);
    EXPECT_EQ(t.part->x, 7);
    EXPECT_EQ(t.part->y, 0);
    EXPECT_TRUE(drag.dragging()) << "the release still belongs to the pressed object";
}

TEST(DragControl, ThePartLagsByEightyPercentAFrame) {
    Tree t;
    DragControl drag;
    drag.makeDragThing(t.part, t.over(0, 0), -1000, 1000);
    double remaining = 100;
    for (int frame = 0; frame < 5; ++frame) {
        drag.follow(t.over(100, 0), *t.stage);
        // The distance left of 100 runs 80, 64, 51.2, 40.96, 32.768 over the five frames.
        remaining *= 0.8;
        EXPECT_NEAR(100 - t.part->x, remaining, 1e-9) << "frame " << frame;
    }
}

TEST(DragControl, APartOffTheDisplayIsNotMoved) {
    Tree t;
    DragControl drag;
    drag.makeDragThing(t.part, t.over(0, 0), -1000, 1000);
    // Removing the object takes its child off the stage too. A follow that ignored this would
    // already have moved the part 20 units in the first frame.
    t.object->removeFromParent();
    drag.follow(t.over(100, 0), *t.stage);
    EXPECT_EQ(t.part->x, 0);
}

TEST(DragControl, InventoryItemStaysUnderThePointerInAScaledPanel) {
    ClipPtr stage = Clip::make("stage");
    ClipPtr screen = Clip::make("screen");
    ClipPtr panel = Clip::make("inventory");
    ClipPtr slot = Clip::make("vakje");
    ClipPtr item = Clip::make("item");
    stage->addChild(screen);
    screen->addChild(panel);
    panel->addChild(slot);
    slot->addChild(item);
    panel->x = 790;
    slot->x = 40;
    slot->y = 100;
    // At half size one stage unit is two units of the slot, so follow has to convert the pointer
    // through the parent's scale.
    slot->scaleX = slot->scaleY = 0.5;
    DragControl drag;
    // The press lies exactly on the item's origin, 790 + 40 across and 100 down, so there is no
    // grab offset to carry along. No bounds are given, and the item still moves on both axes.
    drag.makeDragInventory(item, {830, 100});
    for (int i = 0; i < 200; ++i)
        drag.follow({730, 160}, *stage);
    EXPECT_NEAR(item->x, -200, 1e-6) << "100 units left is 200 of the half-size slot";
    EXPECT_NEAR(item->y, 120, 1e-6);
}

// Circles the pointer once around the part's origin in `steps` steps, following each.
void circle(DragControl& drag, const Tree& t, bool clockwise, int steps = 360) {
    Point centre = t.over(t.part->x, t.part->y);
    for (int i = 1; i <= steps; ++i) {
        // 0 degrees straight below; on screen (y down) clockwise goes below -> left -> above.
        double a = (clockwise ? -1 : 1) * 2 * std::numbers::pi * i / steps;
        Point p{centre.x + 100 * std::sin(a), centre.y + 100 * std::cos(a)};
        // Twenty frames close all but about 12% of each one-degree step (0.9 to the power 20), so
        // the part stays close behind the pointer.
        for (int f = 0; f < 20; ++f)
            drag.follow(p, *t.stage);
    }
}

TEST(DragControl, AClockwiseCircleTurnsThePartAFullTurn) {
    Tree t;
    DragControl drag;
    Point centre = t.over(0, 0);
    // Pressing straight below the origin makes the first angle 0, which is where the circle below
    // begins.
    drag.makeDraaiThing(t.part, {centre.x, centre.y + 100});
    double turned = 0, last = t.part->rotation;
    Point c = centre;
    for (int i = 1; i <= 360; ++i) {
        double a = -2 * std::numbers::pi * i / 360;
        Point p{c.x + 100 * std::sin(a), c.y + 100 * std::cos(a)};
        for (int f = 0; f < 20; ++f) {
            drag.follow(p, *t.stage);
            // Adds up the change of each frame, because the rotation itself wraps. A step from
            // 179.9 to -179.9 is a difference of -359.8, which shownRotation folds back to 0.2.
            turned += DragControl::shownRotation(t.part->rotation - last);
            last = t.part->rotation;
        }
    }
    EXPECT_NEAR(turned, 360, 1);
    EXPECT_GT(t.part->rotation, -180);
    EXPECT_LE(t.part->rotation, 180);
}

// Past the half circle the shorter way to the pointer is clockwise, but even then the part must
// not start turning.
TEST(DragControl, OnlyRightIgnoresAnAnticlockwiseCircle) {
    Tree t;
    DragControl drag;
    Point centre = t.over(0, 0);
    drag.makeDraaiThing(t.part, {centre.x, centre.y + 100});
    drag.draaiThing()->onlyRight = true;
    circle(drag, t, false);
    EXPECT_NEAR(t.part->rotation, 0, 1e-9);
}

TEST(DragControl, MaxRKeepsTheLastSixtyDegreesOut) {
    Tree t;
    DragControl drag;
    Point centre = t.over(0, 0);
    drag.makeDraaiThing(t.part, {centre.x, centre.y + 100}, -1, 300);
    // The second lap checks that the barred range also holds when the part comes round to it
    // again.
    for (int lap = 0; lap < 2; ++lap) {
        Point c = centre;
        for (int i = 1; i <= 360; ++i) {
            double a = -2 * std::numbers::pi * i / 360;
            Point p{c.x + 100 * std::sin(a), c.y + 100 * std::cos(a)};
            for (int f = 0; f < 10; ++f) {
                drag.follow(p, *t.stage);
                // Maps the rotation to 0 to 360, the scale on which the maximum is given: -30
                // becomes 330, which lies in the barred range between 300 and 360.
                double shown = t.part->rotation < 0 ? t.part->rotation + 360 : t.part->rotation;
                ASSERT_FALSE(shown > 300 + 1e-9 && shown < 360) << "rotation " << t.part->rotation;
            }
        }
    }
}

// The minimum can be read back, but the part still turns to -90, well below 45.
TEST(DragControl, MinRIsKeptButDoesNotLimit) {
    Tree t;
    DragControl drag;
    Point centre = t.over(0, 0);
    drag.makeDraaiThing(t.part, {centre.x, centre.y + 100}, 45);
    ASSERT_TRUE(drag.draaiThing()->minR);
    EXPECT_EQ(*drag.draaiThing()->minR, 45);
    // A quarter turn anticlockwise: below -> right, rotation heads to -90.
    for (int f = 0; f < 300; ++f)
        drag.follow({centre.x + 100, centre.y}, *t.stage);
    EXPECT_NEAR(t.part->rotation, -90, 0.01);
}

TEST(DragControl, SlowScalesTheTurnStep) {
    Tree t;
    DragControl drag;
    Point centre = t.over(0, 0);
    drag.makeDraaiThing(t.part, {centre.x, centre.y + 100}, -1, -1, 0.5);
    drag.follow({centre.x - 100, centre.y}, *t.stage); // a quarter turn clockwise
    // Of the 90 degrees, one frame covers a tenth, 9 degrees, and the factor of 0.5 halves that to
    // 4.5.
    EXPECT_NEAR(t.part->rotation, 90 * 0.1 * 0.5, 1e-9);
}

} // namespace
