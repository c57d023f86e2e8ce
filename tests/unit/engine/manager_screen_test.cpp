/*
 * Drives the room engine on a small level whose world records set-ups, presses and releases as
 * lines of text, which the tests compare as plain strings. The fixture starts a game with its
 * stores at level 2, wall 1; a test may change the stores first, and open() then builds the
 * manager screen from them. A row registered for level 2 has the engine build the recording world.
 * Input is sent at stage points worked out from the clips, and time moves on by steps and waits.
 * Results are read from the log, the engine, the stores, or the save file across a restart.
 */
#include "core/BaseClass.h"
#include "engine/Inventory.h"
#include "engine/World.h"
#include "engine/managerScreen.h"
#include "support/GameFixture.h"
#include "support/TestObjects.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::managerScreen;
using engine::World;
using engine::WorldItem;
using platform::Clip;
using platform::ClipPtr;
using platform::InputEvent;
using platform::Point;

// A level of the tests' own: every view shows the same three objects, and the world
// writes down what reaches it.
struct Log {
    std::vector<std::string> lines;
};

using testing_support::testObject;

// Stands in for a real level: the handlers change nothing in the game and just append to a log, so
// a line proves that the engine made that call.
class TestWorld : public World {
public:
    TestWorld(int level, managerScreen& engine, Log& log)
        : World(level, engine, makeClip()), log_(log) {}

    static ClipPtr makeClip() {
        ClipPtr world = Clip::make("wereld");
        world->addChild(testObject("d1", -200, 0));
        world->addChild(testObject("rand", 0, 0, 10)); // a border, not an object
        world->addChild(testObject("d2", 0, 0));
        world->addChild(testObject("d3", 200, 0));
        // Offset 430 puts this object at x 780 at a wall, where the view is centred on 350, and at
        // x 830 on the stage, centred on 400.
        world->addChild(testObject("d40", 430, 0)); // under the inventory panel
        return world;
    }

    void makeItem(const WorldItem& object, int position) override {
        log_.lines.push_back("make " + std::to_string(position) + " d" +
                             std::to_string(object.num));
    }
    // A press on d3 at wall 1 with no item selected gives "press 1 d3 -1": the kind of tap, the
    // position, the object and the selected item.
    void hitItem(int position, const WorldItem& object, bool release, int selected) override {
        log_.lines.push_back((release ? "release " : "press ") + std::to_string(position) + " d" +
                             std::to_string(object.num) + " " + std::to_string(selected));
    }
    void update() override {}

private:
    // A reference to the fixture's log, so lines from the worlds of successive views gather in one
    // list.
    Log& log_;
};

class Engine : public ::testing::Test {
protected:
    // Leaves the screen unopened, so that a test can still alter the stores that the engine reads
    // when it is built.
    void SetUp() override {
        fixture.start();
        base().makeProgress("level", 2); // the tests' level
        base().makeProgress("level_pos2", 1);
    }

    core::BaseClass& base() { return fixture.base(); }
    // The cast is unchecked and holds just while the manager screen is the running one. Fetch the
    // engine again after a restart instead of keeping a reference.
    managerScreen& engine() { return *static_cast<managerScreen*>(base().runningScreen.get()); }

    void open() {
        base().openScreenNow("manager");
        fixture.wait(0.5);
        // Drops the "make" lines of the first view, so the log starts with what the test itself
        // causes.
        log.lines.clear();
    }
    void press(Point p) { fixture.send(InputEvent::Type::PointerDown, p); }
    void release(Point p) { fixture.send(InputEvent::Type::PointerUp, p); }
    void tapArrow(managerScreen::Arrow& arrow) {
        Point p = arrow.clip->localToGlobal({0, 0});
        fixture.tap(p);
    }
    // Gives a move time to fade out, build the next view and fade in; without it a following arrow
    // tap would fall into the fade and be ignored.
    void settle() { fixture.wait(0.6); }
    // A point over object dN of the view, on the stage.
    Point over(int n) { return engine().item(n)->localToGlobal({0, 0}); }

    testing_support::GameFixture fixture;
    Log log;
    // Replaces the world of level 2 for the life of the fixture. The lambda captures `this`, so
    // each world it builds writes to this test's log.
    engine::ScopedWorldRow row{2, [this](int level, managerScreen& e) {
                                   return std::make_unique<TestWorld>(level, e, log);
                               }};
};

// Zero in both stores means nothing has been played: the engine picks level 1 at position 10 and
// writes that position back. Level 1 is not covered by the fixture's row.
TEST_F(Engine, ANewGameStartsOnTheStageWithoutBackArrow) {
    base().makeProgress("level", 0);
    base().makeProgress("level_pos1", 0);
    open();
    EXPECT_EQ(engine().levelNum, 1);
    EXPECT_EQ(engine().currentPos, 10);
    EXPECT_EQ(base().getProgress("level_pos1"), 10);
    EXPECT_EQ(base().getProgress("station_unlocked1"), 1);
    EXPECT_FALSE(engine().pijlD.shown());
    EXPECT_FALSE(engine().pijlL.shown());
    EXPECT_FALSE(engine().inventory->clip()->visible);
    EXPECT_EQ(engine().viewX(), 400);
}

TEST_F(Engine, TheStageHasABackArrowOnceTheGameHasEnded) {
    base().makeProgress("game_ended", 1);
    base().makeProgress("level_pos2", 10);
    open();
    EXPECT_TRUE(engine().pijlD.shown());
}

TEST_F(Engine, TheArrowsTurnPastTheFourthAndTheFirstWall) {
    base().makeProgress("level_pos2", 4);
    open();
    tapArrow(engine().pijlR);
    settle();
    EXPECT_EQ(engine().currentPos, 1);
    tapArrow(engine().pijlL);
    settle();
    EXPECT_EQ(engine().currentPos, 4);
    EXPECT_EQ(base().getProgress("level_pos2"), 4);
}

// Position 57 is entered first from wall 2 and later from wall 3. The stored target stays 2 until
// makePrevious is called with its last argument true, which replaces it.
TEST_F(Engine, TheFirstEntryFixesTheBackTarget) {
    base().makeProgress("level_pos2", 2);
    open();
    engine().moveRoom(57);
    settle();
    EXPECT_EQ(engine().getPrevious(57), 2);
    EXPECT_TRUE(engine().pijlD.shown());
    engine().moveRoom(3);
    settle();
    engine().moveRoom(57);
    settle();
    EXPECT_EQ(engine().getPrevious(57), 2) << "a later entry from wall 3 keeps wall 2";
    tapArrow(engine().pijlD);
    settle();
    EXPECT_EQ(engine().currentPos, 2);
    engine().makePrevious(57, 3, true);
    EXPECT_EQ(engine().getPrevious(57), 3) << "a handler may override it";
}

TEST_F(Engine, ABackArrowWithoutTargetLeadsToWallFour) {
    base().makeProgress("level_pos2", 70);
    base().stores.statusArray[2].set("previous2pos70", 0);
    open();
    // A target of 0 counts as none. It is set on both sides of open(), so that the tap meets 0 and
    // falls back to wall 4.
    engine().makeStatus("previous2pos70", 0);
    tapArrow(engine().pijlD);
    settle();
    EXPECT_EQ(engine().currentPos, 4);
}

TEST_F(Engine, ASecondArrowTapDuringTheFadeIsIgnored) {
    base().makeProgress("level_pos2", 2);
    open();
    tapArrow(engine().pijlR);
    fixture.steps(3); // still fading to black
    tapArrow(engine().pijlR);
    settle();
    // One turn from wall 2 gives 3; had the second tap counted too, the engine would stand at 4.
    EXPECT_EQ(engine().currentPos, 3);
}

TEST_F(Engine, APressAndAReleaseOnAnotherObjectDeliversOnlyThePress) {
    open();
    press(over(1));
    fixture.steps(2);
    release(over(3));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"press 1 d1 -1"}));
}

TEST_F(Engine, ATapOnAnObjectDeliversPressThenRelease) {
    open();
    fixture.tap(over(3));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"press 1 d3 -1", "release 1 d3 -1"}));
}

TEST_F(Engine, APressOnTheInventoryAlsoReachesTheObjectBelow) {
    open();
    Clip& panel = *engine().inventory->clip();
    Point p = over(40);
    // Guards the premise: if the panel moved off this point, the press would reach the object
    // anyway and the test would prove nothing.
    ASSERT_TRUE(panel.hitTest(p)) << "the test object lies under the panel";
    press(p);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"press 1 d40 -1"}));
}

TEST_F(Engine, OnTheStageAReleaseRightOfTheLineReachesNothing) {
    base().makeProgress("level_pos2", 20);
    open();
    ASSERT_FALSE(engine().inventory->clip()->visible);
    Point p = over(40); // x 830: right of 710
    ASSERT_GT(p.x, 710);
    fixture.tap(p);
    // The press still arrives; the release at x 830, beyond the line at 710, is what gets dropped.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"press 20 d40 -1"}));
}

TEST_F(Engine, TapsDuringTheDarkerHalfOfAFadeAreDropped) {
    open();
    engine().moveRoom(2);
    fixture.steps(9); // past half of the fade to black
    ASSERT_GT(engine().fadeLayer()->alpha, 0.5);
    press(over(1));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Engine, AViewSeenTheFirstTimeStoresFrameOneAndSetFramesLast) {
    open();
    // Cells are addressed by level, position and object number, and hold the frame to show; -1
    // marks a removed object.
    auto& grid = base().stores.levelArray;
    for (int n : {1, 2, 3, 40})
        EXPECT_EQ(grid.get(2, 1, n), 1) << "d" << n;
    EXPECT_EQ(grid.get(2, 1, 0), 0);
    // The last argument names a second position to keep in step. Setting d2 to frame 3 in view 1
    // also stores 3 for object 1 of position 4, that object's number being the current position.
    engine().setFrame(engine().item(2), 3, 4);
    EXPECT_EQ(grid.get(2, 1, 2), 3);
    EXPECT_EQ(grid.get(2, 4, 1), 3) << "the wall's object for this close-up mirrors it";
    engine().setOtherFrame(5, -1, 60);
    EXPECT_EQ(grid.get(2, 60, 5), -1);
}

TEST_F(Engine, ASetFrameIsShownAgainAfterLeavingAndAfterARestart) {
    open();
    engine().setFrame(engine().item(3), 4);
    engine().moveRoom(2);
    settle();
    engine().moveRoom(1);
    settle();
    EXPECT_EQ(engine().item(3)->currentFrame(), 4);
    base().saveToDisk();
    fixture.restart();
    fixture.base().openScreenNow("manager");
    // The restart made a new program, so the engine is fetched anew. The view is already built
    // when openScreenNow returns, and no wait is needed.
    auto& again = *static_cast<managerScreen*>(fixture.base().runningScreen.get());
    EXPECT_EQ(again.item(3)->currentFrame(), 4);
}

TEST_F(Engine, ARemovedObjectLeavesTheViewAndTheNextOneIsStillCollected) {
    // Children stand in the order d1, rand, d2, d3, d40. Removing d2 moves d3 into its place, so a
    // loop that stepped on regardless would miss d3.
    base().stores.levelArray.frame(2, 1, 2) = -1;
    open();
    EXPECT_FALSE(engine().item(2));
    ASSERT_TRUE(engine().item(3)) << "the child after the removed one";
    EXPECT_EQ(engine().item(3).num, 3);
    EXPECT_EQ(engine().world()->clip()->child("d2"), nullptr);
    EXPECT_FALSE(engine().world()->clip()->child("rand")->visible);
}

TEST_F(Engine, SetUpRunsForEveryObjectInNumberOrder) {
    // Opens the screen directly because open() would clear the very lines compared here. The
    // border "rand" must leave no line.
    base().openScreenNow("manager");
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"make 1 d1", "make 1 d2", "make 1 d3", "make 1 d40"}));
}

TEST_F(Engine, TheAutosaveWaitsForTheFadeToEnd) {
    open();
    // Removing the file first means that finding it later proves a new save.
    fixture.files.remove(fixture.savePath());
    // The save falls due two frames from now, well inside the fade that the move starts, and must
    // be held back until the fade is over.
    engine().setFramesSinceSave(engine().kAutosaveFrames - 2);
    engine().moveRoom(2);
    fixture.steps(8);
    EXPECT_FALSE(fixture.files.exists(fixture.savePath())) << "no save while the view fades";
    fixture.wait(0.5);
    EXPECT_TRUE(fixture.files.exists(fixture.savePath()));
}

TEST_F(Engine, TheGameSavesItselfEverySixHundredFrames) {
    constexpr int kFramesBetweenSaves = 600; // ten seconds at 60 frames a second
    open();
    engine().setFramesSinceSave(0); // as right after a save
    // The second round shows that the count starts over after a save: 599 frames without a file,
    // then one on the 600th.
    for (int round = 1; round <= 2; ++round) {
        fixture.files.remove(fixture.savePath());
        fixture.steps(kFramesBetweenSaves - 1);
        EXPECT_FALSE(fixture.files.exists(fixture.savePath())) << "a frame early, round " << round;
        fixture.steps(1);
        EXPECT_TRUE(fixture.files.exists(fixture.savePath())) << "on time, round " << round;
    }
}

TEST_F(Engine, LeavingForAnotherScreenIsWrittenBeforeTheFade) {
    open();
    base().makeProgress("game_ended", 1);
    engine().openScreen("end");
    fixture.restart(); // closed during the fade, no save of its own
    EXPECT_EQ(fixture.base().getProgress("game_ended"), 1);
    EXPECT_EQ(fixture.base().getProgress("level"), 0) << "left for a screen outside the levels";
    EXPECT_EQ(fixture.base().getProgress("lastlevel"), 2);
}

TEST_F(Engine, ADelayedStepOfAViewLeftDoesNothing) {
    open();
    bool ran = false;
    engine().world()->later(0.3, [&] { ran = true; }); // due after the view is rebuilt
    // Covers the other kind of delayed work: a tween's completion must be dropped with its view
    // just as a later() call is.
    platform::TweenOptions done;
    done.onComplete = [&] { ran = true; };
    engine().world()->tween(engine().item(1).clip, 0.3, {{platform::Prop::Alpha, 0.5}}, done);
    engine().moveRoom(2);
    settle();
    EXPECT_FALSE(ran);
    // The counterpart: on the view now shown the same kind of call does run, so the check above
    // cannot pass merely because later() never fires.
    engine().world()->later(0.1, [&] { ran = true; });
    fixture.wait(0.2);
    EXPECT_TRUE(ran);
}

TEST_F(Engine, TheViewLeansTowardAPressedArrowAndBack) {
    base().makeProgress("level_pos2", 2);
    open();
    Point p = engine().pijlR.clip->localToGlobal({0, 0});
    press(p);
    fixture.wait(1.1);
    // A press on the right arrow shifts the view 18 to the left, from 350 to 332, and a release
    // lets it return.
    EXPECT_NEAR(engine().world()->clip()->x, 350 - 18, 1e-6);
    release({100, 100});
    fixture.wait(1.1);
    EXPECT_NEAR(engine().world()->clip()->x, 350, 1e-6);
    EXPECT_EQ(engine().currentPos, 2) << "a release away from the arrow does not turn";
}

TEST_F(Engine, TheStoredPositionIsShownAgainAfterARestart) {
    open();
    engine().moveRoom(3);
    settle();
    base().saveToDisk();
    fixture.restart();
    fixture.base().openScreenNow("manager");
    // The fixture stored wall 1 at the start, so 3 can come only from the move that was saved.
    EXPECT_EQ(static_cast<managerScreen*>(fixture.base().runningScreen.get())->currentPos, 3);
}

} // namespace
