// The hotspot key: outlines on what a tap reaches, and nothing else changed.
#include "engine/Hotspots.h"
#include "platform/Renderer.h"
#include "platform/StageWatch.h"
#include "room_fixture.h"

#include <gtest/gtest.h>

using engine::Hotspots;
using platform::Clip;
using platform::InputEvent;
using platform::StageWatch;
using testing_support::Room;

namespace {

// Position 3 is a wall: the tap table has rows for its objects 1 and 65, none for 2.
constexpr int kWall = 3;
// The objects stand well apart, so an outline around one cannot reach the next one's point.
constexpr platform::Point kLeft{120, 200}, kMiddle{250, 200}, kRight{400, 200};

class HotspotsTest : public ::testing::Test {
protected:
    // Sets up one object for each outcome: 1 has a tap row and is visible, 2 has no row, and 65
    // has a row but starts hidden. The address of 65 is kept so that a test can show it later.
    void SetUp() override {
        room.enter(kWall);
        room.place(1, kLeft);
        room.place(2, kMiddle);
        hidden = &room.place(65, kRight);
        (*hidden)->visible = false;
    }
    // The step after the event lets the engine act on the key, so callers can check the layer
    // straight away.
    void hold(bool on) {
        room.game.send(on ? InputEvent::Type::HotspotsOn : InputEvent::Type::HotspotsOff);
        room.game.steps(1);
    }
    const Hotspots* hotspots() const { return room.engine->hotspotLayer(); }
    // Looked up by name on each call, and null while no outlines are up, which is how the tests
    // tell that the layer is gone.
    Clip* layer() const { return room.main.runtime.stage->find("screen.hotspots"); }

    Room room;
    engine::WorldItem* hidden = nullptr;
};

TEST_F(HotspotsTest, HoldingTheKeyOutlinesTheShownObjectsThatATapReaches) {
    hold(true);
    ASSERT_TRUE(hotspots() && hotspots()->shown());
    EXPECT_EQ(hotspots()->outlined(), std::vector<int>{1}) << "2 has no row, 65 is hidden";
    ASSERT_TRUE(layer());
    ASSERT_TRUE(layer()->drawing());
    // One outline drawn twice (its dark edge, then its bright line), around object 1.
    ASSERT_EQ(layer()->drawing()->items().size(), 2u);
    platform::Rect outline = layer()->drawing()->items().front().bounds();
    // The object's origin is converted to stage coordinates, the space in which the outline is
    // compared.
    platform::Point object = room.engine->itemArray[1]->localToGlobal({0, 0});
    EXPECT_TRUE(outline.contains(object));
    EXPECT_FALSE(outline.contains(kMiddle));

    (*hidden)->visible = true;
    // The key is still held and not pressed again: one step is enough for the newly visible object
    // to join the list.
    room.game.steps(1);
    EXPECT_EQ(hotspots()->outlined(), (std::vector<int>{1, 65})) << "shown now";
}

// The fingerprint stands for the whole stage, so equality before and after shows that nothing else
// was altered and that the layer was removed, not just emptied.
TEST_F(HotspotsTest, LettingGoLeavesTheViewExactlyAsItWas) {
    // Takes one step first, so that the baseline is a stage that has already run a frame, like the
    // later ones.
    room.game.steps(1);
    const std::uint64_t before = StageWatch::fingerprint(*room.main.runtime.stage);
    hold(true);
    EXPECT_NE(StageWatch::fingerprint(*room.main.runtime.stage), before);
    hold(false);
    EXPECT_FALSE(layer());
    EXPECT_EQ(StageWatch::fingerprint(*room.main.runtime.stage), before);
}

// Two demands that pull against each other: the outlines must not change the stage while nothing
// moves, yet must be redrawn as soon as an object does.
TEST_F(HotspotsTest, AStillViewStaysAStillFrameWhileHeldAndOutlinesFollowTheirObjects) {
    hold(true);
    const std::uint64_t held = StageWatch::fingerprint(*room.main.runtime.stage);
    room.game.steps(30);
    EXPECT_EQ(StageWatch::fingerprint(*room.main.runtime.stage), held) << "no redraw each frame";

    const platform::Rect was = layer()->drawing()->items().front().bounds();
    room.engine->itemArray[1]->x += 40;
    room.game.steps(1);
    const platform::Rect now = layer()->drawing()->items().front().bounds();
    // The object moved 40 units; asking for more than 20 proves that the outline followed without
    // depending on its exact edge.
    EXPECT_GT(now.x, was.x + 20);
}

// The key is tried twice, under an open pop-up and on the pause screen, and neither may create the
// layer.
TEST(HotspotsMenus, TheKeyDoesNothingOnMenusOrUnderAPopup) {
    Room room;
    room.main.makePopup("exit");
    room.game.wait(1);
    room.game.send(InputEvent::Type::HotspotsOn);
    room.game.steps(1);
    EXPECT_FALSE(room.main.runtime.stage->find("screen.hotspots")) << "a pop-up is open";
    room.main.clearPopup();
    // Releases the key first, so that the press on the pause screen is a new one and not a
    // continuation of the first.
    room.game.send(InputEvent::Type::HotspotsOff);

    room.main.openScreen("pause");
    room.game.wait(1);
    // Without this check a screen that failed to open would make the last expectation say nothing
    // about menus.
    ASSERT_EQ(room.main.currentScreen, "pause");
    room.game.send(InputEvent::Type::HotspotsOn);
    room.game.steps(2);
    EXPECT_FALSE(room.main.runtime.stage->find("screen.hotspots"));
}

} // namespace

namespace {

// In a trick the reveal outlines the parts its unit declares as answering now: in the
// balloon trick the hat, then the raised arm, never the whole stage.
TEST(HotspotsInATrick, TheRevealOutlinesThePartsThatAnswerNow) {
    Room room;
    ASSERT_TRUE(room.game.library.find("wereld1MC")) << "the world art is not shipped";
    room.show(11);
    Clip& trick = *room.engine->item(1);
    ASSERT_EQ(trick.currentFrame(), 1);
    room.game.send(InputEvent::Type::HotspotsOn);
    room.game.steps(1);
    const Clip* layer = room.main.runtime.stage->find("screen.hotspots");
    ASSERT_TRUE(layer && layer->drawing());
    // Each outline is stored as two items, its dark edge and its bright line, so half the item
    // count is the number of outlines.
    const auto outlines = [&] { return layer->drawing()->items().size() / 2; };
    // Reads the first item afresh on each call, so after a frame change it gives the new outline.
    const auto outline = [&] { return layer->drawing()->items().front().bounds(); };
    const auto middle = [](const Clip& part) {
        const platform::Rect r = part.bounds();
        return platform::Point{r.x + r.width / 2, r.y + r.height / 2};
    };

    ASSERT_EQ(outlines(), 1u) << "the hat";
    const platform::Rect hat = outline();
    EXPECT_TRUE(hat.contains(middle(*trick.child("hoed"))));
    // An eighth of the design area is a generous limit for a hat, but far below what an outline of
    // the whole stage clip would cover.
    EXPECT_LT(hat.width * hat.height, platform::kDesignWidth * platform::kDesignHeight / 8)
        << "not the whole stage";

    trick.gotoAndStop(2); // the hat lifted: the raised arm answers
    room.game.steps(1);
    ASSERT_EQ(outlines(), 1u) << "the raised arm";
    EXPECT_TRUE(outline().contains(middle(*trick.child("arm2"))));
    // The count stays at one, so only the changed bounds show that the outline moved from the hat
    // to the arm.
    EXPECT_NE(outline(), hat);

    trick.gotoAndStop(6); // won: nothing answers
    room.game.steps(1);
    // The key is still held, so the layer stays on the stage with nothing drawn in it.
    EXPECT_EQ(outlines(), 0u);
}

} // namespace
