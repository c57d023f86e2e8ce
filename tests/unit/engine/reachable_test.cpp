// The hover set: what a press at a point reaches, found as the engine routes a press,
// and the pointer's shape that follows from it.
#include "engine/Inventory.h"
#include "engine/Reachable.h"
#include "room_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using core::ReachablePart;
using engine::Reachable;
using platform::Clip;
using platform::CursorShape;
using platform::InputEvent;
using platform::Point;
using testing_support::Room;
using Kind = ReachablePart::Kind;

namespace {

// Position 3 is a wall: the tap table has rows for its objects 1 and 65, none for 2.
constexpr int kWall = 3;
// Objects 2 and 65 stand 40 units apart, close enough to overlap, while object 1 is 130 units left
// of 2 and stands alone.
constexpr Point kOne{120, 200}, kTwo{250, 200}, kSixtyFive{290, 200};

Point middle(const Clip& clip) {
    const platform::Rect r = clip.bounds();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

struct HitCase {
    const char* name;
    // A function and not a point, because the cases are listed before any room exists, and the
    // arrow and the slots can only be measured in a running one.
    std::function<Point(Room&)> at;
    std::optional<Kind> kind; // none: nothing is reached
    // Stays -1 for the arrow and the item, and the test compares it there too. Where nothing is
    // reached it is not looked at.
    int object = -1;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its description.
std::ostream& operator<<(std::ostream& out, const HitCase& c) {
    return out << c.name;
}

class ReachableAt : public testing_support::SharedRoom<HitCase> {
protected:
    void SetUp() override {
        // Has to come before the objects are placed: entering empties the view and the item array,
        // which also removes what the last case left in the shared room.
        room_->enter(kWall);
        room_->place(1, kOne);
        room_->place(2, kTwo);
        room_->place(65, kSixtyFive); // its left part lies under object 2
        // Given again for each case, since they share one game. The panel cases count on the item
        // in slot 1 and on nothing in slot 2.
        room_->engine->inventory->giveItem(6, 1);
        room_->game.wait(1.2); // the item has grown into its slot
    }
};

TEST_P(ReachableAt, APressThereReachesWhatTheEngineWouldDeliverItTo) {
    const HitCase& c = GetParam();
    Room& room = *room_;
    const Point p = c.at(room);
    const std::optional<ReachablePart> found = Reachable(*room.engine).at(p);
    // Has to stop the test on a mismatch: once it passes, a found part means that c.kind holds a
    // value, which the comparison below dereferences.
    ASSERT_EQ(found.has_value(), c.kind.has_value())
        << "at (" << p.x << ", " << p.y << ")" << (found ? " found " + found->clip->name : "");
    if (!found) return;
    EXPECT_EQ(found->kind, *c.kind);
    EXPECT_EQ(found->object, c.object);
    // Kind and number could be right with the wrong clip, so the clip itself must lie under the
    // point.
    EXPECT_TRUE(found->clip->hitTest(p));
    // The controller's answer is the screen's where no button is.
    EXPECT_EQ(room.main.reachableAt(p), found);
}

Point slotMiddle(Room& room, int slot) {
    return middle(*room.engine->inventory->slotClip(slot));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReachableAt,
    ::testing::Values(
        HitCase{"object 1, with a tap row", [](Room&) { return kOne; }, Kind::object, 1},
        HitCase{"object 2, without one", [](Room&) { return kTwo; }, std::nullopt},
        HitCase{"where 2 lies over 65, 2 takes the press",
                [](Room&) {
                    // x is 265, only 15 right of object 2's origin. Object 2 has no tap row but
                    // still takes the press, so the answer is nothing and not object 65.
                    return Point{kSixtyFive.x - 25, 200};
                },
                std::nullopt},
        HitCase{"65 alone",
                [](Room&) {
                    // x is 315, which is 65 right of object 2's origin and beyond its edge, so
                    // only object 65 is there.
                    return Point{kSixtyFive.x + 25, 200};
                },
                Kind::object, 65},
        HitCase{"the empty view",
                [](Room&) {
                    return Point{200, 380};
                },
                std::nullopt},
        HitCase{"the left arrow", [](Room& r) { return middle(*r.engine->pijlL.clip); },
                Kind::arrow},
        HitCase{"an item in the panel", [](Room& r) { return slotMiddle(r, 1); }, Kind::item},
        HitCase{"an empty slot of the panel", [](Room& r) { return slotMiddle(r, 2); },
                std::nullopt}),
    [](const ::testing::TestParamInfo<HitCase>& param) {
        // GoogleTest allows no spaces or commas in a test name, so the index is used and the
        // description is left to the printed parameter.
        return "case" + std::to_string(param.index);
    });

// Right of the panel's line a release is the inventory's, so an object there takes no tap.
TEST(ReachableAtThePanel, AnObjectRightOfThePanelsLineIsNotReached) {
    Room room;
    room.enter(kWall);
    const Clip& panel = *room.engine->inventory->clip();
    const double line = panel.x - engine::managerScreen::kPanelLine;
    // The origin is put on the line itself, so both points asked below, 10 units to either side,
    // fall on the same object and only the line can make the answers differ.
    room.place(1, {line, 300});
    const Reachable reachable(*room.engine);
    EXPECT_TRUE(reachable.at({line - 10, 300})) << "left of the line";
    EXPECT_FALSE(reachable.at({line + 10, 300})) << "right of it";
}

TEST(ReachableSet, HoldsWhatIsShownAndReachedAndNothingElse) {
    Room room;
    room.enter(kWall);
    const engine::WorldItem& one = room.place(1, kOne);
    room.place(2, kTwo);
    const engine::WorldItem& hidden = room.place(65, kSixtyFive);
    // Object 65 has a tap row at this position, so being hidden is all that can keep it out of the
    // set.
    hidden->visible = false;
    // Asks for the set anew on each call, so the same check serves before and after the pop-up
    // opens. Clips are compared by address, not by name.
    const auto has = [&](const Clip* clip) {
        for (const ReachablePart& part : room.main.reachable())
            if (part.clip == clip) return true;
        return false;
    };
    EXPECT_TRUE(has(one.clip.get()));
    EXPECT_FALSE(has(room.engine->itemArray[2].clip.get())) << "no tap row";
    EXPECT_FALSE(has(hidden.clip.get())) << "hidden";
    EXPECT_TRUE(has(room.engine->pijlL.clip));
    EXPECT_TRUE(has(room.main.pauseIcon())) << "the HUD's buttons";
    EXPECT_EQ(room.main.reachable().front().kind, Kind::button) << "buttons first";

    room.main.makePopup("exit");
    room.game.wait(1);
    EXPECT_FALSE(has(one.clip.get())) << "a pop-up takes the view's presses";
    EXPECT_FALSE(has(room.main.pauseIcon())) << "below the pop-up's backdrop";
    for (const ReachablePart& part : room.main.reachable())
        EXPECT_EQ(part.kind, Kind::button);
    EXPECT_FALSE(room.main.reachableAt({5, 5})) << "the backdrop only closes the pop-up";
}

// In a trick the parts its unit declares answer, in the object's present frame.
TEST(ReachableInATrick, ThePartsThatAnswerNowAndNotTheWholeStage) {
    Room room;
    // Uses show and not enter, which would remove the trick's own art from the view.
    room.show(11);
    Clip& trick = *room.engine->item(1);
    ASSERT_EQ(trick.currentFrame(), 1);
    const Reachable reachable(*room.engine);
    const std::optional<ReachablePart> hat = reachable.at(middle(*trick.child("hoed")));
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->kind, Kind::part);
    EXPECT_EQ(hat->clip, trick.child("hoed"));
    EXPECT_EQ(hat->object, 1);
    EXPECT_FALSE(reachable.at({100, 400})) << "the stage beside the hat";

    // The Reachable made before is asked again after the frame changes, so it has to read the
    // trick's frame at each question and not keep an earlier answer.
    trick.gotoAndStop(2);
    const std::optional<ReachablePart> arm = reachable.at(middle(*trick.child("arm2")));
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->clip, trick.child("arm2"));
}

// A display that counts what it is asked.
class CountingDisplay : public platform::HeadlessDisplay {
public:
    void setCursorShape(CursorShape shape) override {
        // Counts each call, even one that repeats the present shape, so a needless request shows
        // up in the tests.
        ++changes;
        HeadlessDisplay::setCursorShape(shape);
    }
    int changes = 0;
};

class PointerShape : public ::testing::Test {
protected:
    void SetUp() override {
        room.main.runtime.setDisplay(&display);
        room.enter(kWall);
        room.place(1, kOne);
        room.place(2, kTwo);
        hover({200, 380});
        ASSERT_EQ(shape(), CursorShape::arrow);
        // Entering the room and the first hover may have set shapes already; from here only the
        // test's own changes count.
        display.changes = 0;
    }
    void TearDown() override { room.main.runtime.setDisplay(nullptr); }
    void hover(Point p) {
        room.game.send(InputEvent::Type::PointerMove, p);
        room.game.steps(1);
    }
    CursorShape shape() const { return display.cursorShape(); }

    // Declared before the room and so destroyed after it: the runtime is given a bare pointer to
    // this display.
    CountingDisplay display;
    Room room;
};

TEST_F(PointerShape, AHandOverWhatATapReachesAndTheArrowElsewhereSetOnlyOnAChange) {
    hover(kOne);
    EXPECT_EQ(shape(), CursorShape::hand);
    EXPECT_EQ(room.main.drawnCursor()->currentFrame(), 2) << "the drawn pointer shows the hand";
    hover({kOne.x + 10, kOne.y + 5});
    hover(kTwo);
    EXPECT_EQ(shape(), CursorShape::arrow);
    EXPECT_EQ(room.main.drawnCursor()->currentFrame(), 1);
    // One change to the hand over object 1 and one back to the arrow over object 2, which has no
    // tap row. The move of 10 by 5 within object 1 adds none.
    EXPECT_EQ(display.changes, 2) << "moves within one shape ask nothing";
    room.game.steps(30);
    EXPECT_EQ(display.changes, 2) << "a still pointer costs nothing";
}

TEST_F(PointerShape, AClosedHandWhileAPartIsDragged) {
    hover(kOne);
    room.press(kOne);
    room.engine->makeDragThing(room.engine->itemArray[2].clip);
    room.game.steps(1);
    EXPECT_EQ(shape(), CursorShape::grab);
    EXPECT_EQ(room.main.drawnCursor()->currentFrame(), 3);
    hover({400, 300});
    EXPECT_EQ(shape(), CursorShape::grab) << "wherever the drag goes";
    // Let go over the empty view, so that the shape after the drag is the arrow and not the hand.
    room.release({200, 380});
    room.game.steps(1);
    EXPECT_EQ(shape(), CursorShape::arrow);
}

TEST(PointerShapeOnTouch, TouchShowsNoPointerAndAsksNothing) {
    testing_support::GameFixture game;
    core::BaseClass& main = game.start(1);
    CountingDisplay display;
    // Attached before the screen opens and never set back to zero, so the count also covers the
    // opening.
    main.runtime.setDisplay(&display);
    main.openScreen("manager");
    game.wait(1);
    game.send(InputEvent::Type::PointerMove, platform::Point{760, 25}); // the pause button
    game.steps(1);
    EXPECT_EQ(display.changes, 0);
    // The display is declared after the game and is destroyed first, so the runtime must let go of
    // it here.
    main.runtime.setDisplay(nullptr);
}

} // namespace
