// The puzzle toolkit: talking mouths, shaking, light bursts, falling pieces and the two
// ways of lifting a thing out of a view into the inventory.
#include "inventory_fixture.h"
#include "support/ScratchFolder.h"
#include "support/SoundFixtures.h"

#include <algorithm>
#include <filesystem>

using namespace inventory_test;
using engine::objectClass;

namespace {

constexpr int kTape = 25;

// A view object with a named part (a 20 by 20 square `dx` units right of its origin).
ClipPtr addPart(Clip& object, const std::string& name, double dx = 0, double dy = 0) {
    ClipPtr part = testObject(name, dx, dy, 20);
    object.addChild(part);
    return part;
}

struct ToolkitTest : Room {
    // Looks the item up afresh on each call, so after a move the same number gives the new view's
    // object. The item must stand in the current view, because its clip is dereferenced straight
    // away.
    Clip& object(int n) { return *engine().item(n).clip; }
    bool traced(const std::string& line) {
        const auto& lines = platform::traceLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// --- talking: the voice lines are cues of known length in a folder of the test's own ---

struct TalkTest : ToolkitTest {
    // The Room base is already built when this body runs, and a base constructor cannot reach the
    // soundFolder() override. The cues can therefore only be read by a call made after
    // construction.
    TalkTest() {
        std::filesystem::create_directories(folder.path() / "sounds");
        // 8000 samples a second, one channel, 8 bits: the 8000 samples written below last exactly
        // one second.
        const testing_support::WavFormat format{8000, 1, 8};
        testing_support::writeBytes(folder / "sounds/Line_One.wav",
                                    testing_support::wavBytes(format, 8000));
        // The key is the name that talk() is given and cuesPlayed() reports; the file path counts
        // from soundFolder(), not from the sounds folder inside it.
        testing_support::writeBytes(
            folder / "sounds/cues.json",
            R"({"cues": {"Line_One": {"file": "sounds/Line_One.wav", "kind": "voice"}}})");
    }
    std::string soundFolder() const override { return folder.path().string(); }

    // Game seconds until the toolkit's `talking` clears (at most `limit`).
    double talkingFor(double limit = 5) {
        int frames = 0;
        // The limit keeps a mouth that never stops from hanging the run: with the default, 5 * 60
        // = 300 frames pass and 5.0 comes back, above the upper bound the caller checks.
        while (objects().talking && frames < limit * 60) {
            game.steps(1);
            ++frames;
        }
        return frames / 60.0;
    }

    testing_support::ScratchFolder folder{"toolkit_talk"};
};

TEST_F(TalkTest, AOneSecondLineMovesTheMouthForAboutPointEightSeconds) {
    ClipPtr mond = addPart(object(1), "mond", 0, 10);
    objects().talk(mond, "Line_One");
    EXPECT_TRUE(objects().talking);
    EXPECT_EQ(sounds().cuesPlayed().back(), "Line_One");
    double lowest = mond->y;
    double highest = mond->y;
    int frames = 0;
    while (objects().talking && frames < 300) {
        game.steps(1);
        ++frames;
        lowest = std::min(lowest, mond->y);
        highest = std::max(highest, mond->y);
        EXPECT_LE(std::abs(mond->rotation), 2 + 1e-9);
    }
    const double seconds = frames / 60.0;
    // At 60 frames a second this allows 36 to 54 frames, so the mouth has to close before the
    // one-second sound runs out.
    EXPECT_GE(seconds, 0.6);
    EXPECT_LE(seconds, 0.9);
    // y grows downwards, so the smallest y is the widest opening. From a rest of 10 it must get
    // below 9 but may not pass 8.
    EXPECT_LT(lowest, 10 - 1) << "the mouth opened upwards by at least 1";
    EXPECT_GE(lowest, 10 - 2 - 1e-9);
    EXPECT_EQ(highest, 10) << "it never went below its rest";
    // The end of `talking` is not taken to mean that the mouth is home; it gets 12 more frames to
    // settle before its place and rotation are checked.
    game.wait(0.2);
    EXPECT_NEAR(mond->y, 10, 1e-9) << "back at rest";
    EXPECT_NEAR(mond->rotation, 0, 1e-9);
}

TEST_F(TalkTest, AnUnknownLineTalksForAboutOnePointEightSeconds) {
    ClipPtr mond = addPart(object(1), "mond");
    // The cue file has no such name, so there is no length to go by and talk() must fall back on a
    // time of its own, here 96 to 117 frames.
    objects().talk(mond, "Line_Nobody_Recorded");
    const double seconds = talkingFor();
    EXPECT_GE(seconds, 1.6);
    EXPECT_LE(seconds, 1.95);
}

TEST_F(TalkTest, AReversedMouthOpensDownwardsByHalfThePower) {
    ClipPtr mond = addPart(object(1), "mond", 0, 10);
    objects().talk(mond, "Line_One", true, 0.9, 2);
    double lowest = mond->y;
    double highest = mond->y;
    while (objects().talking) {
        game.steps(1);
        lowest = std::min(lowest, mond->y);
        highest = std::max(highest, mond->y);
    }
    EXPECT_EQ(lowest, 10);
    EXPECT_GT(highest, 10.5);
    // Half of power 2 is 1, and 0.5 more is allowed on top, so y may reach 11.5. The check above
    // asks for more than 10.5, so a mouth that hardly moves fails too.
    EXPECT_LE(highest, 10 + 0.5 * 2 + 0.5 + 1e-9);
}

TEST_F(TalkTest, TheRestHeightIsTakenTheFirstTimeOnly) {
    ClipPtr mond = addPart(object(1), "mond", 0, 10);
    objects().talk(mond, "Line_One");
    game.steps(3); // the mouth is on its way up
    // The mouth is off its rest at this moment. If this call took the height again, pY would hold
    // the raised place and the mouth would settle there instead of at 10.
    objects().talk(mond, "Line_One");
    EXPECT_EQ(*objects().fields(*mond).pY, 10);
    talkingFor();
    game.wait(0.2);
    EXPECT_NEAR(mond->y, 10, 1e-9);
}

// --- shaking, bursts, falling ---

TEST_F(ToolkitTest, AShakingObjectJittersAboveItsRestUntilStopped) {
    Clip& d1 = object(1);
    const double rest = d1.y;
    objects().trilDing(engine().item(1).clip);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        game.steps(1);
        EXPECT_LE(d1.y, rest + 1e-9);
        EXPECT_GE(d1.y, rest - 2 - 1e-9);
        // An object that stands still would also pass the two range checks, so the test has to see
        // it leave its rest at least once.
        moved = moved || d1.y != rest;
    }
    EXPECT_TRUE(moved);
    objects().fields(d1).gestopt = true;
    // The shaking gets two frames to notice the flag. After that the object must hold whatever
    // place it has, which need not be its rest.
    game.steps(2);
    const double stopped = d1.y;
    game.steps(10);
    EXPECT_EQ(d1.y, stopped);
}

TEST_F(ToolkitTest, ALightBurstFadesOverTheParentAndOnlyOneRunsAtATime) {
    // Frame 3, held for 0.5 seconds and then faded over 1: still opaque at 0.45, and gone at 0.45
    // + 1.1 = 1.55, just past the 1.5 in total.
    objects().flits(engine().item(2).clip, 3, 0.5, 1);
    // The test keeps its own pointer because `atmosphere` is cleared when the burst ends, while
    // the burst's parent is still checked after that.
    ClipPtr burst = objects().atmosphere;
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->parent(), world().clip().get());
    // The last child is drawn over its siblings, so the burst covers the whole view and not just
    // the object it was asked for.
    EXPECT_EQ(world().clip()->childIndex(burst.get()), world().clip()->numChildren() - 1);
    EXPECT_EQ(burst->currentFrame(), 3);
    objects().flits(engine().item(1).clip);
    EXPECT_EQ(objects().atmosphere, burst) << "a second burst is dropped";
    game.wait(0.45);
    EXPECT_EQ(burst->alpha, 1);
    game.wait(1.1);
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_FALSE(objects().atmosphere);
    objects().flits(engine().item(1).clip);
    ASSERT_TRUE(objects().atmosphere);
    EXPECT_EQ(objects().atmosphere->currentFrame(), 2) << "frame 2 unless told";
}

TEST_F(ToolkitTest, FallDownDropsEachOfFourPiecesFromItsOwnHeight) {
    Clip& d1 = object(1);
    std::vector<ClipPtr> pieces;
    for (int z = 0; z < 4; ++z)
        pieces.push_back(addPart(d1, "deel" + std::to_string(z), z * 5.0, z * 3.0));
    const double objectY = d1.y;
    objects().fallDown(engine().item(1).clip);
    game.steps(1);
    std::vector<double> drops;
    for (int z = 0; z < 4; ++z) {
        // The drop is the resting y minus the present y: deel2 rests at 6, so a y of -64 counts as
        // 70. One frame of falling has already been taken off.
        const double drop = z * 3.0 - pieces[static_cast<std::size_t>(z)]->y;
        EXPECT_GT(drop, 55) << "deel" << z << " starts above its place";
        EXPECT_LT(drop, 100) << "deel" << z;
        drops.push_back(drop);
    }
    std::sort(drops.begin(), drops.end());
    // After sorting, these are the smallest and the largest drop, so they differ as soon as any
    // two pieces start at different heights.
    EXPECT_NE(drops.front(), drops.back()) << "each piece its own height";
    EXPECT_EQ(d1.y, objectY) << "the object itself stays";
    game.wait(1);
    for (int z = 0; z < 4; ++z)
        EXPECT_NEAR(pieces[static_cast<std::size_t>(z)]->y, z * 3.0, 1e-9);
}

TEST_F(ToolkitTest, FallDownWithoutPiecesDropsTheObject) {
    Clip& d2 = object(2);
    const double y = d2.y;
    objects().fallDown(engine().item(2).clip, 30);
    // No frame has run yet, so the call itself must put the object 30 above its place; falling
    // back is left to the frames that follow.
    EXPECT_NEAR(d2.y, y - 30, 1e-9);
    game.wait(0.75);
    EXPECT_NEAR(d2.y, y, 1e-9);
}

// --- lifting things out of the view ---

TEST_F(ToolkitTest, ALiftedPartGivesItsItemAndMarksItTaken) {
    ClipPtr tape = addPart(object(1), "tape");
    ClipPtr schaduw = addPart(*tape, "schaduw");
    objects().getInsideItem(tape, kTape, "tape_weg");
    // rfind from position 0 can only match at the very start, which makes this a prefix test: any
    // cue whose name begins with Woosh will do.
    EXPECT_EQ(sounds().cuesPlayed().back().rfind("Woosh", 0), 0u);
    EXPECT_EQ(schaduw->alpha, 0) << "the shadow goes at once";
    game.wait(0.75);
    EXPECT_NEAR(tape->y, -50, 1e-9);
    EXPECT_FALSE(tape->visible);
    EXPECT_TRUE(inventory().holds(kTape));
    EXPECT_EQ(engine().getStatus("tape_weg"), 1);
}

TEST_F(ToolkitTest, ADoubleTapDuringALiftGivesTheItemOnce) {
    ClipPtr tape = addPart(object(1), "tape");
    objects().getInsideItem(tape, kTape, "tape_weg");
    // The lift is still under way at 0.3 seconds, so the second call meets a part that is rising
    // and not yet taken.
    game.wait(0.3);
    objects().getInsideItem(tape, kTape, "tape_weg");
    game.wait(1);
    // A second tape would show up in the second slot, where 0 means empty.
    EXPECT_EQ(slots(2), (std::vector<int>{kTape, 0}));
}

TEST_F(ToolkitTest, LeavingTheViewDuringALiftGivesNothing) {
    ClipPtr tape = addPart(object(1), "tape");
    objects().getInsideItem(tape, kTape, "tape_weg");
    engine().moveRoom(2);
    game.wait(1);
    EXPECT_FALSE(inventory().holds(kTape));
    // The status has to stay 0 along with the missing item; otherwise the tape would count as
    // taken without being in the inventory.
    EXPECT_EQ(engine().getStatus("tape_weg"), 0);
}

TEST_F(ToolkitTest, AnInvisiblePartIsNotLifted) {
    ClipPtr tape = addPart(object(1), "tape");
    tape->visible = false;
    objects().getInsideItem(tape, kTape, "tape_weg");
    game.wait(1);
    EXPECT_FALSE(inventory().holds(kTape));
    EXPECT_FALSE(objects().fields(*tape).omhoog);
}

TEST_F(ToolkitTest, TakingAPartAdvancesTheObjectAndItsWallMiniature) {
    engine().moveRoom(66);
    game.wait(0.5);
    ClipPtr tape = addPart(object(1), "tape");
    // The last argument is the wall with the miniature. There the view's own number is the object
    // number, so view 66 is object 66 on wall 4.
    objects().getItem(engine().item(1).clip, tape, kTape, 4);
    game.wait(0.6);
    EXPECT_FALSE(inventory().holds(kTape)) << "still rising";
    game.wait(0.2);
    EXPECT_TRUE(inventory().holds(kTape));
    EXPECT_EQ(object(1).currentFrame(), 2);
    EXPECT_EQ(engine().storedFrame(66, 1), 2);
    EXPECT_EQ(engine().storedFrame(4, 66), 2) << "the chair on wall 4 shows the same";
    // The part is already gone, so this call may not advance the object again to frame 3.
    objects().getItem(engine().item(1).clip, tape, kTape, 4);
    game.wait(1);
    EXPECT_EQ(object(1).currentFrame(), 2) << "a part is taken once";
}

TEST_F(ToolkitTest, TakingAPartInPiecesWaitsForThePiecesToFly) {
    ClipPtr box = addPart(object(2), "doos");
    std::vector<ClipPtr> pieces;
    for (int z = 0; z < 3; ++z)
        pieces.push_back(addPart(*box, "deel" + std::to_string(z)));
    objects().getItem(engine().item(2).clip, box, kTape);
    // A part without pieces is in the inventory by 0.8 seconds; with pieces the item must still be
    // missing at 0.85 and arrive by 0.95.
    game.wait(0.85);
    EXPECT_FALSE(inventory().holds(kTape));
    EXPECT_EQ(box->y, 0) << "the part itself stays";
    game.wait(0.1);
    EXPECT_TRUE(inventory().holds(kTape));
    for (const ClipPtr& deel : pieces)
        EXPECT_LE(deel->y, 0);
    EXPECT_EQ(engine().storedFrame(1, 2), 2);
}

TEST_F(ToolkitTest, LeavingTheViewWhileAPartIsTakenGivesNothing) {
    ClipPtr tape = addPart(object(1), "tape");
    objects().getItem(engine().item(1).clip, tape, kTape);
    engine().moveRoom(3);
    game.wait(1);
    EXPECT_FALSE(inventory().holds(kTape));
    EXPECT_EQ(engine().storedFrame(1, 1), 1);
}

// --- the drag sound ---

TEST_F(ToolkitTest, TheDragSoundLearnsThePartsPlaceFromTheSecondFrameOn) {
    ClipPtr lade = addPart(object(1), "lade");
    game.send(platform::InputEvent::Type::PointerDown, lade->localToGlobal({0, 0}));
    // The limits are far wider than the move to 300, 300 below, so they do not hold the part back.
    engine().makeDragThing(lade, -1000, 1000, -1000, 1000);
    objects().updateSlider(engine().item(1).clip);
    objectClass::PartState& state = objects().fields(*lade);
    EXPECT_EQ(*state.soundX, lade->x);
    game.send(platform::InputEvent::Type::PointerMove, {300, 300});
    game.steps(1);
    objects().updateSlider(engine().item(1).clip);
    EXPECT_EQ(*state.soundX, lade->x) << "the place is taken every frame";
    // The part starts at x 0, so the check above would also pass if it had never moved; this one
    // proves that the drag carried it along.
    EXPECT_NE(*state.soundX, 0);

    ClipPtr knop = addPart(object(2), "knop");
    // The slide has to end first, since both kinds of dragging go through the engine, and
    // updateSlider must now find the knob, whose angle goes into soundR instead of soundX.
    engine().drag.endDrag();
    engine().makeDraaiThing(knop);
    knop->rotation = 30;
    objects().updateSlider(engine().item(2).clip);
    EXPECT_EQ(*objects().fields(*knop).soundR, 30);
}

} // namespace
