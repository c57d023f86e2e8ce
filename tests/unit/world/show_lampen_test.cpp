// The lamps trick on its shipped art: which lamp a swing of the wand switches, and the
// hidden card after the whole game.
#include "show_fixture.h"
#include "world/stage/LampenTrick.h"

#include <gtest/gtest.h>
#include <string>

using engine::stage::LampenTrick;
using show_test::Show;

namespace {

// Works the lamps trick by its three controls: the hat picks the row, the tilt of `arm2` the lamp
// in that row, and a tap on `arm1` swings the wand that switches it. The helpers wait after each
// tap so that the movement is over before the next one. Lamp states live in statuses that outlast
// the view, so tests that preset lamps show the view again before playing.
constexpr int kLamps[] = {11, 12, 13, 21, 22, 23, 31, 32, 33};

class Lampen : public Show {
protected:
    void SetUp() override { room.show(42); }

    // The switch comes after the wand is back at rest, so the wait has to outlast the swing
    // itself.
    void swing() {
        tap("arm1");
        room.game.wait(0.4);
    }
    void pullHat(int steps) {
        for (int n = 0; n < steps; ++n) {
            tap("hoed");
            room.game.wait(0.35);
        }
    }
    void turnArm(int steps) {
        for (int n = 0; n < steps; ++n) {
            tap("arm2");
            room.game.wait(0.35);
        }
    }
    int lampOn(int number) { return status("lamp_on" + std::to_string(number)); }
    // Each status is 0 or 1, so their sum is the number of lit lamps.
    int litCount() {
        int lit = 0;
        for (int lamp : kLamps)
            lit += lampOn(lamp);
        return lit;
    }
    int handFrame() { return part("arm2.binnen")->currentFrame(); }
};

// The tens digit of the lamp is the hat's height plus one. The units mirror the arm: 2 when
// straight, 3 after one turn to the left, 1 after the second to the right. Hat 1 and two turns
// thus give 21.
struct Aim {
    int hatSteps;
    int armTurns; // from straight up: left, then right, then straight again
    int lamp;
};

class LampenAim : public Lampen, public ::testing::WithParamInterface<Aim> {};

TEST_P(LampenAim, ASwingSwitchesTheLampOfTheHatAndTheArm) {
    const Aim aim = GetParam();
    pullHat(aim.hatSteps);
    turnArm(aim.armTurns);
    swing();
    EXPECT_EQ(lampOn(aim.lamp), 1);
    EXPECT_EQ(litCount(), 1) << "only lamp " << aim.lamp;
    EXPECT_EQ(part("d" + std::to_string(aim.lamp))->currentFrame(), 2);
}

// Both controls come round after three steps, so the last row, 3 and 3, ends on lamp 12 like 0 and
// 0. The generated names, such as hat2arm1, must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Grid, LampenAim,
                         ::testing::Values(Aim{0, 0, 12}, Aim{0, 1, 13}, Aim{0, 2, 11},
                                           Aim{1, 0, 22}, Aim{1, 1, 23}, Aim{1, 2, 21},
                                           Aim{2, 0, 32}, Aim{2, 1, 33}, Aim{2, 2, 31},
                                           Aim{3, 3, 12}),
                         [](const auto& aim) {
                             return "hat" + std::to_string(aim.param.hatSteps) + "arm" +
                                    std::to_string(aim.param.armTurns);
                         });

// Only the sign of the angle counts: above zero gives units 1, below zero 3, exactly zero 2.
TEST(LampenRule, AnArmOnItsWayCountsByTheSideItIsOn) {
    EXPECT_EQ(LampenTrick::chosenLamp(0, 7.5), 11);
    EXPECT_EQ(LampenTrick::chosenLamp(1, -0.2), 23);
    EXPECT_EQ(LampenTrick::chosenLamp(2, 0), 32);
}

// Were both taps to switch lamp 12, the second would put it out again and the status would read 0.
TEST_F(Lampen, SwingsCloseTogetherSwitchTheLampOnce) {
    tap("arm1");
    room.game.wait(0.22); // the wand is back at rest, the switch still to come
    tap("arm1");
    room.game.wait(0.4);
    EXPECT_EQ(lampOn(12), 1);
    swing();
    EXPECT_EQ(lampOn(12), 0) << "a later swing switches it off";
}

TEST_F(Lampen, ATapWhileTheWandSwingsIsIgnored) {
    tap("arm1");
    room.game.wait(0.05);
    tap("arm1");
    room.game.wait(0.6);
    EXPECT_EQ(lampOn(12), 1);
    EXPECT_EQ(litCount(), 1);
}

// The lamps are kept across visits but the hat's height is not, so the same swing now reaches lamp
// 12 instead of 22.
TEST_F(Lampen, LitLampsShowOnTheNextVisitWithTheHatUp) {
    pullHat(1);
    swing();
    room.show(10);
    room.show(42);
    EXPECT_EQ(part("d22")->currentFrame(), 2);
    EXPECT_EQ(part("d12")->currentFrame(), 1);
    EXPECT_EQ(unit<LampenTrick>().hatHeight(), 0);
    swing();
    EXPECT_EQ(lampOn(12), 1);
}

TEST_F(Lampen, TheLastLampWinsAndLaterTapsDoNothing) {
    for (int lamp : kLamps)
        if (lamp != 33) engine().makeStatus("lamp_on" + std::to_string(lamp), 1);
    room.show(42);
    pullHat(2);
    turnArm(1);
    swing();
    EXPECT_EQ(status("lampen_win"), 1);
    EXPECT_EQ(status("win"), 1);
    // Without the win this tap would bring the hat round from 2 to 0.
    tap("hoed");
    EXPECT_EQ(unit<LampenTrick>().hatHeight(), 2);
    room.game.wait(1.5);
    EXPECT_EQ(engine().currentPos, 10);
}

TEST_F(Lampen, TheCardLampsAfterTheGameGiveTheHiddenCard) {
    engine().makeProgress("game_ended");
    engine().makeStatus("lamp_on11", 1);
    engine().makeStatus("lamp_on13", 1);
    room.show(42);
    // Hat at 2 with the arm straight aims at 32, which completes the card lamps 11, 13 and 32.
    pullHat(2);
    swing();
    ASSERT_EQ(lampOn(32), 1);
    EXPECT_EQ(handFrame(), 2);
    tap("arm2");
    EXPECT_EQ(handFrame(), 3);
    EXPECT_EQ(engine().getProgress("achievement_unlocked15"), 1);
    tap("arm2");
    EXPECT_EQ(handFrame(), 1);
    swing();
    swing();
    EXPECT_EQ(handFrame(), 1) << "the card is given once";
}

// The same three lamps are lit as in the test above; only `game_ended` is not set, and the hand
// stays on frame 1.
TEST_F(Lampen, TheCardLampsDuringTheShowGiveNothing) {
    engine().makeStatus("lamp_on11", 1);
    engine().makeStatus("lamp_on13", 1);
    room.show(42);
    pullHat(2);
    swing();
    EXPECT_EQ(handFrame(), 1);
}

} // namespace
