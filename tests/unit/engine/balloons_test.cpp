// Speech balloons, the first-time hints and the achievement notice.
#include "engine/TutorialMC.h"
#include "engine/WolkMC.h"
#include "inventory_fixture.h"
#include "services/Language.h"
#include "support/FixedFontMetrics.h"

#include <algorithm>

using namespace inventory_test;
using engine::Hint;
using engine::WolkMC;
using platform::ShapeItem;

namespace {

// Gives each test a running room with fixed-width font metrics, so that box and text sizes can be
// worked out by plain arithmetic. The order of the two members matters: the metrics must exist
// before their address is installed, and being declared first they are also destroyed last.
struct BalloonTest : Room {
    BalloonTest() { metrics.fonts = {"sans", language().getFont()}; }

    // Asks the engine afresh on each call, so after a replacement it yields the new balloon. Call
    // it only while a balloon is up: the expectation records a null but does not stop the function
    // before the dereference.
    WolkMC& shown() {
        WolkMC* wolk = engine().balloons->wolk();
        EXPECT_NE(wolk, nullptr);
        return *wolk;
    }
    static std::string textOf(WolkMC& wolk) { return wolk.clip->child("txt")->textField()->text(); }

    testing_support::FixedFontMetrics metrics;
    testing_support::ScopedFontMetrics installed{&metrics};
};

// The balloon is a child of the world clip, placed at exactly the offsets passed in. An empty
// shown key is how the engine reports that no balloon is up.
TEST_F(BalloonTest, ABalloonHangsInTheViewAndGoesWithIt) {
    engine().makeWolk("Mr_Pellam0", 0, -180);
    WolkMC& wolk = shown();
    EXPECT_EQ(wolk.clip->parent(), world().clip().get());
    EXPECT_EQ(wolk.clip->name, "wolk");
    EXPECT_EQ(wolk.clip->x, 0);
    EXPECT_EQ(wolk.clip->y, -180);
    EXPECT_EQ(engine().balloons->shownKey(), "Mr_Pellam0");
    engine().moveRoom(2);
    game.wait(0.5);
    EXPECT_EQ(engine().balloons->shownKey(), "") << "a new view has no balloon";
}

TEST_F(BalloonTest, ASecondBalloonReplacesTheFirstAtOnce) {
    engine().makeWolk("first", 0, -180);
    // The shared pointer keeps the first clip alive after its replacement, so its parent can still
    // be asked for.
    ClipPtr first = shown().clip;
    engine().makeWolk("second", 10, -150, "left");
    // No game step runs between the two calls, so the old balloon has to be detached inside
    // makeWolk itself, not by a later fade.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(engine().balloons->shownKey(), "second");
    int balloons = 0;
    // Counting by name catches a leftover that the shown key alone would not reveal.
    for (const ClipPtr& child : world().clip()->children())
        balloons += child->name == "wolk" ? 1 : 0;
    EXPECT_EQ(balloons, 1);
}

// When the lookup finds nothing, the key itself becomes the text, and the shown key is still
// recorded as it was passed.
TEST_F(BalloonTest, AKeyWithoutTranslationAndADigitAreShownAsTheyAre) {
    engine().makeWolk("no_such_key_here", 0, -180);
    EXPECT_EQ(textOf(shown()), "no_such_key_here");
    engine().makeWolk("7", 0, -180);
    EXPECT_EQ(textOf(shown()), "7");
    EXPECT_EQ(engine().balloons->shownKey(), "7");
}

// The time is 3 seconds below 40 characters, then gains half a second at 40, 50, 60 and 70, where
// it stops growing: 300 characters still give 5. Halves are exact in binary, so plain equality is
// enough.
TEST_F(BalloonTest, TheDisplayTimeGrowsWithTheText) {
    struct Case {
        std::size_t characters;
        double seconds;
    };
    for (Case c :
         {Case{0, 3}, Case{39, 3}, Case{40, 3.5}, Case{45, 3.5}, Case{49, 3.5}, Case{50, 4},
          Case{59, 4}, Case{60, 4.5}, Case{69, 4.5}, Case{70, 5}, Case{300, 5}})
        EXPECT_EQ(WolkMC::displayTime(c.characters), c.seconds) << c.characters;
    // The two accented letters take two bytes each in UTF-8, so a byte count would give 11 and
    // could push a text into a longer step.
    EXPECT_EQ(WolkMC::characters("Café über"), 9u) << "characters, not bytes";
}

TEST_F(BalloonTest, FortyFiveCharactersStayThreeAndAHalfSecondsThirtyNineStayThree) {
    struct Case {
        std::size_t length;
        double stays;
    };
    for (Case c : {Case{45, 3.5}, Case{39, 3.0}}) {
        // A run of x has no translation and is shown as it stands, so the key's length is also the
        // text's length.
        engine().makeWolk(std::string(c.length, 'x'), 0, -180);
        // Held here because the engine lets go of the balloon before the last checks look at it.
        ClipPtr balloon = shown().clip;
        game.wait(c.stays - 0.05);
        EXPECT_EQ(balloon->alpha, 1) << c.length << " characters: not fading yet";
        game.wait(0.15);
        EXPECT_LT(balloon->alpha, 1) << c.length << " characters: fading";
        game.wait(0.3);
        EXPECT_EQ(balloon->parent(), nullptr) << c.length << " characters: gone";
        EXPECT_EQ(engine().balloons->shownKey(), "");
    }
}

// Widths build up from the text: four characters at size 17 times the advance, plus 10 for the
// text field, plus 30 more for the box. Both are centred on the balloon's origin, so each x is
// minus half the width.
TEST_F(BalloonTest, TheBoxFitsTheTextAndTheLookSetsTheColours) {
    engine().makeWolk("abcd", 0, 0, 0, "mid"); // look 0: white box, black text
    WolkMC& wolk = shown();
    const platform::TextField& text = *wolk.clip->child("txt")->textField();
    const double textWidth = 4 * 17 * metrics.advance;
    EXPECT_DOUBLE_EQ(text.width, textWidth + 10);
    EXPECT_EQ(text.size, 17);
    EXPECT_EQ(text.align, platform::TextAlign::Center);
    EXPECT_EQ(text.color, (platform::Color{0x000000, 1}));
    EXPECT_DOUBLE_EQ(wolk.clip->child("txt")->x, -(textWidth + 10) / 2);
    const ShapeItem& box = wolk.clip->child("vlak")->drawing()->items().at(0);
    EXPECT_EQ(box.kind, ShapeItem::Kind::RoundRect);
    EXPECT_DOUBLE_EQ(box.width, textWidth + 10 + 30);
    EXPECT_DOUBLE_EQ(box.x, -(textWidth + 40) / 2);
    // The vertical extent is fixed for this single line: from -20 down 46 units to 26, which is
    // where the pointer has to start.
    EXPECT_EQ(box.y, -20);
    EXPECT_EQ(box.height, 46);
    EXPECT_EQ(box.fill, (platform::Color{0xFFFFFF, 1}));

    // Look 1 swaps the two colours: white text on a black box.
    engine().makeWolk("abcd", 1, 0, 0, "none");
    EXPECT_EQ(shown().clip->child("txt")->textField()->color, (platform::Color{0xFFFFFF, 1}));
    EXPECT_EQ(shown().clip->child("vlak")->drawing()->items().at(0).fill,
              (platform::Color{0x000000, 1}));
}

// The triangle starts at 26, the lower edge of the box, and its tip lies 15 units lower at 41. The
// side only shifts the tip, by 7.5 units either way, or not at all for the middle.
TEST_F(BalloonTest, ThePointerHangsUnderTheBoxOnTheChosenSide) {
    struct Case {
        const char* side;
        double tipX;
    };
    for (Case c : {Case{"left", -7.5}, Case{"right", 7.5}, Case{"mid", 0}}) {
        engine().makeWolk("hi", 0, 0, c.side);
        game.wait(0.5);
        Clip& pijl = *shown().clip->child("pijl");
        ASSERT_TRUE(pijl.drawing()) << c.side;
        const ShapeItem& triangle = pijl.drawing()->items().at(0);
        ASSERT_EQ(triangle.points.size(), 3u);
        // The points are local to the pointer's clip, so its own y is added to compare them with
        // the box.
        EXPECT_EQ(pijl.y + triangle.points[0].y, 26) << c.side;
        EXPECT_EQ(triangle.points[2].x, c.tipX) << c.side;
        EXPECT_EQ(pijl.y + triangle.points[2].y, 41) << c.side;
        EXPECT_EQ(triangle.fill, (platform::Color{0x000000, 1})) << "black on both looks";
    }
    for (const char* none : {"none", "no"}) {
        engine().makeWolk("hi", 0, 0, none);
        const Clip& pijl = *shown().clip->child("pijl");
        // Both forms count as no pointer: a clip that never got a drawing, and one whose drawing
        // holds no items.
        EXPECT_TRUE(!pijl.drawing() || pijl.drawing()->empty()) << none;
    }
}

// One step in, the box is under half its width and the text still fully transparent, so letters
// never stand outside a box that is too small. Both have settled after a further 0.6 seconds.
TEST_F(BalloonTest, TheBoxGrowsAndTheTextFadesIn) {
    engine().makeWolk("hello", 0, -180);
    WolkMC& wolk = shown();
    game.steps(1);
    EXPECT_LT(wolk.clip->child("vlak")->scaleX, 0.5);
    EXPECT_EQ(wolk.clip->child("txt")->alpha, 0);
    game.wait(0.6);
    EXPECT_NEAR(wolk.clip->child("vlak")->scaleX, 1, 1e-9);
    EXPECT_NEAR(wolk.clip->child("txt")->alpha, 1, 1e-9);
}

// With the world clip gone there is nothing to hang a balloon on; the request must be dropped
// without a crash and leave no balloon behind.
TEST_F(BalloonTest, NoViewNoBalloon) {
    engine().wereld->remove();
    engine().wereld.reset();
    engine().makeWolk("hello", 0, -180);
    EXPECT_EQ(engine().balloons->wolk(), nullptr);
}

// --- hints ---

TEST_F(BalloonTest, EachHintShowsItsGestureWhereTheTableSays) {
    struct Case {
        const char* name;
        int frame;
        double rotation;
        double x, y, scaleX;
        const char* balloon;
    };
    // The arrow and slot positions are read from the live clips, so these two rows follow the
    // layout, while the drag and phone rows are fixed coordinates.
    Clip& arrow = *engine().pijlR.clip;
    // Measured in the engine clip's coordinates, because that clip is the hint's parent and the
    // hint's x and y are relative to it.
    const platform::Rect slot = inventory().slotClip(1)->bounds(engine().clip().get());
    // The inventory hint sits 9 units left of the slot's edge at half its height. The phone hint
    // has a negative x scale with a positive y scale, which mirrors it. The three drag hints
    // differ in place but share one balloon text.
    for (Case c : {Case{"arrows", 1, 0, arrow.x, arrow.y, 3, "tutorial_arrows"},
                   Case{"inventory", 1, 90, slot.x - 3 * 3, slot.y + slot.height / 2, 3,
                        "tutorial_inventory"},
                   Case{"drag_flowers", 2, -90, 400, 200, 3, "tutorial_drag"},
                   Case{"drag_wand", 2, -90, 500, 200, 3, "tutorial_drag"},
                   Case{"drag_cooker", 2, -90, 350, 250, 3, "tutorial_drag"},
                   Case{"phone", 3, 100, 380, 110, -3, "tutorial_phone"}}) {
        engine().makeTutorial(c.name, 0);
        ASSERT_NE(engine().balloons->tutorial(), nullptr) << c.name;
        // Taking shared ownership lets the test check that the hint was detached after the engine
        // has dropped it.
        ClipPtr hint = engine().balloons->tutorial()->shared_from_this();
        EXPECT_EQ(hint->parent(), engine().clip().get()) << c.name;
        EXPECT_EQ(hint->currentFrame(), c.frame) << c.name;
        EXPECT_EQ(hint->rotation, c.rotation) << c.name;
        EXPECT_EQ(hint->x, c.x) << c.name;
        EXPECT_EQ(hint->y, c.y) << c.name;
        EXPECT_EQ(hint->scaleX, c.scaleX) << c.name;
        EXPECT_EQ(hint->scaleY, 3) << c.name;
        EXPECT_TRUE(hint->visible) << c.name;
        EXPECT_EQ(engine().balloons->shownKey(), c.balloon) << c.name;
        EXPECT_EQ(shown().clip->x, 0);
        EXPECT_EQ(shown().clip->y, -190);
        // With a delay of 0 the hint counts as shown within the call, so its status is already set
        // here without a game step.
        EXPECT_EQ(engine().getStatus(std::string("tut_") + c.name), 1);
        engine().removeTutorial();
        EXPECT_EQ(engine().balloons->tutorial(), nullptr);
        EXPECT_EQ(hint->parent(), nullptr) << "taken away " << c.name;
    }
}

// Unlike an ordinary balloon, a hint's banner skips the growing and fading. It is checked before
// any step and again after one and two steps, so an animation that starts late is caught too.
TEST_F(BalloonTest, AHintsBannerShowsItsTextFromItsFirstFrame) {
    for (const char* name : {"arrows", "inventory", "drag_cooker", "phone"}) {
        engine().makeTutorial(name, 0);
        for (int step = 0; step < 3; ++step) {
            const WolkMC& wolk = shown();
            EXPECT_EQ(wolk.clip->child("vlak")->scaleX, 1) << name << " step " << step;
            EXPECT_EQ(wolk.clip->child("txt")->alpha, 1) << name << " step " << step;
            game.steps(1);
        }
        engine().removeTutorial();
    }
}

// The tap gesture's finger points at the first slot from its left: nothing of it lies on
// the slot, and it reaches right up to the slot's edge.
TEST_F(BalloonTest, TheInventoryHintsFingerPointsAtTheSlotWithoutCoveringIt) {
    engine().makeTutorial("inventory", 0);
    ASSERT_NE(engine().balloons->tutorial(), nullptr);
    Clip& gesture = *engine().balloons->tutorial()->child("gebaar");
    const platform::Rect slot = inventory().slotClip(1)->bounds();
    const double middle = slot.y + slot.height / 2;
    for (int frame = 33; frame <= gesture.totalFrames(); ++frame) { // the finger alone
        gesture.gotoAndStop(frame);
        // Samples the slot on a grid two units apart, edges included. The assertion stops at the
        // first hit, which avoids a flood of failures from one misplaced frame.
        for (double y = slot.y; y <= slot.bottom(); y += 2)
            for (double x = slot.x; x <= slot.right(); x += 2)
                ASSERT_FALSE(gesture.hitTest({x, y})) << "frame " << frame << " at " << x;
        // Points 8 and 60 units left of the slot, at half its height, must both hit, which proves
        // that the finger is there and lies level with the slot.
        EXPECT_TRUE(gesture.hitTest({slot.x - 8, middle})) << "frame " << frame;
        EXPECT_TRUE(gesture.hitTest({slot.x - 60, middle})) << "frame " << frame;
    }
}

TEST_F(BalloonTest, TheArrowsHintBringsTheRightArrowToTheFront) {
    engine().makeTutorial("arrows", 0);
    const Clip& art = *engine().clip();
    // Children are drawn in index order, so the last index is the front.
    EXPECT_EQ(art.childIndex(engine().pijlR.clip), art.numChildren() - 1);
}

// Without a delay argument the hint exists at once but stays invisible for about a second: still
// hidden at 0.95, visible at 1.05. The status is set on showing, not on request.
TEST_F(BalloonTest, AHintWaitsForItsDelayHidden) {
    engine().makeTutorial("drag_wand");
    Clip* hint = engine().balloons->tutorial();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->visible);
    game.wait(0.95);
    EXPECT_FALSE(hint->visible);
    EXPECT_EQ(engine().getStatus("tut_drag_wand"), 0);
    game.wait(0.1);
    EXPECT_TRUE(hint->visible);
    EXPECT_EQ(engine().getStatus("tut_drag_wand"), 1);
}

TEST_F(BalloonTest, AHintRequestedJustBeforeAMoveIsNotShownAndIsOfferedAgain) {
    engine().makeTutorial("drag_cooker");
    game.wait(0.5);
    engine().moveRoom(2);
    // Waits well past the original delay, so a timer that survived the move would have shown the
    // hint by now.
    game.wait(1.5);
    EXPECT_EQ(engine().balloons->tutorial(), nullptr);
    EXPECT_EQ(engine().getStatus("tut_drag_cooker"), 0);
    // The second request works only because the cancelled one left the status at 0.
    engine().makeTutorial("drag_cooker");
    game.wait(1.05);
    ASSERT_NE(engine().balloons->tutorial(), nullptr);
    EXPECT_TRUE(engine().balloons->tutorial()->visible);
    EXPECT_EQ(engine().getStatus("tut_drag_cooker"), 1);
}

// The memory of a shown hint is part of the saved game, so it has to be written to disk before the
// restart to be found again.
TEST_F(BalloonTest, AHintShownOnceIsNotShownAgainAfterARestart) {
    engine().makeTutorial("phone", 0);
    base().saveToDisk();
    restart();
    engine().makeTutorial("phone", 0);
    EXPECT_EQ(engine().balloons->tutorial(), nullptr);
    base().resetGame();
    engine().makeTutorial("phone", 0);
    EXPECT_NE(engine().balloons->tutorial(), nullptr) << "a game reset clears the memory";
}

// An unknown name leaves a trace line but no status.
TEST_F(BalloonTest, AnUnknownHintIsNotedAndNothingShows) {
    engine().makeTutorial("juggling", 0);
    EXPECT_EQ(engine().balloons->tutorial(), nullptr);
    EXPECT_EQ(engine().getStatus("tut_juggling"), 0);
    const auto& lines = platform::traceLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "no hint juggling"), lines.end());
}

// --- notices ---

TEST_F(BalloonTest, AnAchievementIsAnnouncedAndRecordedOnce) {
    // Sounds are counted from here, since the room may already have played some.
    const std::size_t before = game.sounds.effects.size();
    engine().openAchievement("5");
    // The bare number passed in is stored under a key with the achievement prefix.
    EXPECT_EQ(base().getAchievement("achievement_5"), 1);
    EXPECT_TRUE(base().achievementStar()->visible);
    ASSERT_EQ(game.sounds.effects.size(), before + 1);
    EXPECT_EQ(game.sounds.effects.back(), "Gem_Reveal");
    engine().openAchievement("5", true);
    EXPECT_EQ(game.sounds.effects.size(), before + 1) << "a silent notice plays nothing";
}

} // namespace
