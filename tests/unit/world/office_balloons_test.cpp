// The balloons on the office floor: the special one squeaks, pops and is gone, which wins
// its achievement; an ordinary one only squeaks and flies.
#include "office_fixture.h"

#include <string>

using namespace office_test;

namespace {

// Shows the kitchen wall with its balloons and follows them by their frame: up to 4 is an ordinary
// colour, 5 the special one, 6 and 7 its stages after a tap. The status is set before the view is
// shown, so that the view is built with the balloons in it. Tests then tap balloons, or leave and
// return to have them picked anew.
constexpr int kBalloons = 9;
constexpr int kKitchenWall = 2;

class Balloons : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        engine->makeStatus("ballonnen_in_kamer");
        show(kKitchenWall);
        ASSERT_EQ(item(kBalloons)->currentFrame(), 2);
    }
    Clip& balloon(int n) { return part(kBalloons, "b" + std::to_string(n)); }
    // Lets the balloon come to rest, then taps it there.
    void tapBalloon(int n) {
        game.wait(9);
        tapOn(balloon(n));
    }
};

TEST_F(Balloons, TheSpecialOneSqueaksPopsAndIsGone) {
    // Makes this one special by hand, since the pick is random. Three taps then take it from frame
    // 5 to 6, to 7 and away; the achievement comes only with the third.
    balloon(4).gotoAndStop(5);
    tapBalloon(4);
    EXPECT_EQ(balloon(4).currentFrame(), 6);
    EXPECT_TRUE(balloon(4).visible);
    tapBalloon(4);
    EXPECT_EQ(balloon(4).currentFrame(), 7);
    EXPECT_EQ(engine->getProgress("achievement_unlocked9"), 0);
    tapBalloon(4);
    EXPECT_FALSE(balloon(4).visible);
    EXPECT_FALSE(part(kBalloons, "s4").visible);
    EXPECT_EQ(engine->getProgress("achievement_unlocked9"), 1);
}

TEST_F(Balloons, AnOrdinaryOneSqueaksAndFliesUpAndBack) {
    const int colour = balloon(2).currentFrame();
    ASSERT_LE(colour, 4);
    game.wait(9);
    const double restY = balloon(2).y;
    tapOn(balloon(2));
    game.wait(0.5);
    EXPECT_LT(balloon(2).y, restY) << "it flies up";
    EXPECT_EQ(balloon(2).currentFrame(), colour);
    game.wait(9);
    EXPECT_NEAR(balloon(2).y, restY, 0.01) << "and lands where it lay";
    EXPECT_TRUE(balloon(2).visible);
}

TEST_F(Balloons, NoSpecialBalloonOnceItsAchievementIsWon) {
    engine->makeProgress("achievement_unlocked9");
    // Many visits: none of them picks the special balloon.
    for (int visit = 0; visit < 40; ++visit) {
        // Even steps go elsewhere, so that each odd step enters the wall again: 40 steps give 20
        // visits.
        show(visit % 2 == 0 ? 1 : kKitchenWall);
        if (engine->currentPos != kKitchenWall) continue;
        for (int n = 0; n < 11; ++n)
            EXPECT_LT(balloon(n).currentFrame(), 5) << "visit " << visit << ", balloon " << n;
    }
}

TEST_F(Balloons, AtMostOneSpecialBalloonAVisit) {
    int visitsWithOne = 0;
    for (int visit = 0; visit < 60; ++visit) {
        show(visit % 2 == 0 ? 1 : kKitchenWall);
        if (engine->currentPos != kKitchenWall) continue;
        int special = 0;
        for (int n = 0; n < 11; ++n)
            if (balloon(n).currentFrame() == 5) ++special;
        EXPECT_LE(special, 1) << "visit " << visit;
        // Adds 0 or 1, given the limit checked above, so the sum counts visits.
        visitsWithOne += special;
    }
    EXPECT_GT(visitsWithOne, 0) << "one in forty balloons, eleven a visit";
}

} // namespace
