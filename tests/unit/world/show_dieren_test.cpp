// The animals trick on its shipped art: the order in which the things must be fed, and
// the hidden card after the whole game.
#include "show_fixture.h"
#include "world/stage/DierenTrick.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using engine::stage::DierenTrick;
using show_test::Show;

namespace {

class Dieren : public Show {
protected:
    // A head's rest in its hole's opening, 144 above the hole's origin in the art, and
    // where it hides, 200 below that.
    static constexpr double kRest = -144;
    static constexpr double kInside = kRest + 200;

    void enterTrick() {
        room.show(44);
        room.game.wait(1); // the first thing drops onto the tray
    }
    // Drags the thing on the tray to just above hole `number`'s origin (on the star panel
    // under its opening) and lets go; then waits
    // until the hole has swallowed it and the next thing has dropped.
    void feedTo(int number, bool wait = true) {
        platform::Clip& thing = *part("ding");
        ASSERT_TRUE(thing.visible);
        const platform::Point from = *spotOn(thing);
        const platform::Point to = part("h" + std::to_string(number))->localToGlobal({0, -20});
        room.press(from);
        constexpr int kSteps = 60;
        for (int n = 1; n <= kSteps; ++n) {
            const double t = static_cast<double>(n) / kSteps;
            room.game.send(platform::InputEvent::Type::PointerMove,
                           {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            room.game.steps(1);
        }
        room.game.steps(20); // the thing catches up with the pointer
        room.release(to);
        if (wait) room.game.wait(1.8);
    }
    int thingShown() { return part("ding")->currentFrame(); }
    platform::Clip& head(int hole) { return *part("h" + std::to_string(hole) + ".hoofd"); }
};

TEST_F(Dieren, EachThingMustGoToItsOwnAnimal) {
    enterTrick();
    ASSERT_EQ(thingShown(), 1);
    feedTo(1);
    EXPECT_EQ(status("dieren_step"), 1);
    EXPECT_EQ(thingShown(), 2);
    feedTo(2);
    EXPECT_EQ(status("dieren_step"), 2);
    EXPECT_EQ(thingShown(), 3);
    feedTo(4);
    EXPECT_EQ(status("dieren_step"), 0) << "a wrong hole starts the order again";
    EXPECT_EQ(status("dieren_beurten"), 1);
    EXPECT_EQ(thingShown(), 1);
    EXPECT_EQ(status("win"), 0);
}

TEST_F(Dieren, TheOrderSoFarLastsAcrossVisits) {
    engine().makeStatus("dieren_step", 4);
    enterTrick();
    EXPECT_EQ(thingShown(), 5);
    feedTo(5);
    feedTo(6);
    EXPECT_TRUE(unit<DierenTrick>().won());
    EXPECT_EQ(status("win"), 1);
    EXPECT_FALSE(part("ding")->visible) << "no thing follows the last";
    room.game.wait(1);
    EXPECT_EQ(engine().currentPos, 10);
}

TEST(DierenRule, TheHeadsPeekLongerAfterManyMisses) {
    struct Case {
        int missesBefore;
        double seconds;
    };
    for (const Case c : {Case{0, 0.5}, Case{10, 0.5}, Case{11, 0.7}, Case{20, 0.7}, Case{21, 1}})
        EXPECT_DOUBLE_EQ(DierenTrick::peekSeconds(c.missesBefore), c.seconds) << c.missesBefore;
}

TEST_F(Dieren, AMissMakesEveryHeadPeekOutOnceAndSinkBack) {
    enterTrick();
    EXPECT_DOUBLE_EQ(head(3).y, kInside);
    feedTo(3, false);
    double highest[7] = {kInside, kInside, kInside, kInside, kInside, kInside, kInside};
    for (int frame = 0; frame < 150; ++frame) { // the last head is back after 2.1 s
        room.game.steps(1);
        for (int hole = 1; hole <= 6; ++hole)
            highest[hole] = std::min(highest[hole], head(hole).y);
    }
    for (int hole = 1; hole <= 6; ++hole) {
        EXPECT_NEAR(highest[hole], kRest, 0.5) << "hole " << hole << " peeked out";
        EXPECT_DOUBLE_EQ(head(hole).y, kInside) << "hole " << hole << " is back inside";
    }
}

TEST_F(Dieren, AfterTheGameTheFishForMrBimlowBringsOutTheHiddenCard) {
    engine().makeProgress("game_ended");
    engine().makeStatus("dieren_step", 2);
    enterTrick();
    ASSERT_EQ(thingShown(), 3);
    feedTo(1);
    EXPECT_EQ(head(1).currentFrame(), 10);
    EXPECT_DOUBLE_EQ(head(1).y, kRest);
    EXPECT_EQ(status("dieren_beurten"), 0) << "not counted as a miss";
    EXPECT_EQ(status("dieren_step"), 2);
    tap("h1");
    EXPECT_EQ(engine().getProgress("achievement_unlocked13"), 1);
    EXPECT_EQ(head(1).child("hand")->currentFrame(), 2);
    room.game.wait(1.5);
    EXPECT_DOUBLE_EQ(head(1).y, kInside) << "back in his hole";
    feedTo(1);
    EXPECT_EQ(status("dieren_beurten"), 1) << "the card is given once";
}

TEST_F(Dieren, DuringTheShowTheFishForMrBimlowIsAMiss) {
    engine().makeStatus("dieren_step", 2);
    enterTrick();
    feedTo(1);
    EXPECT_EQ(status("dieren_beurten"), 1);
    EXPECT_NE(head(1).currentFrame(), 10);
}

TEST_F(Dieren, OnThePodiumTheMiniatureKeepsItsHeadsInTheirHoles) {
    engine().makeStatus("dieren_step", 3);
    podiumAt(15);
    tap("gordijn1"); // the curtain opens and the podium is set up once more
    EXPECT_DOUBLE_EQ(part("bimlow.dieren.h1.hoofd")->y, kInside);
    EXPECT_FALSE(part("bimlow.dieren.ding")->visible);
}

TEST_F(Dieren, ATappedHoleSquashesAboutItsOpening) {
    enterTrick();
    platform::Clip& hole = *part("h2");
    auto opening = [&hole] { return hole.localToGlobal({0, kRest}).y; };
    const double rest = opening();
    tap("h2");
    EXPECT_NEAR(opening(), rest + 15, 1) << "the opening sinks a little";
    room.game.wait(1.1);
    EXPECT_DOUBLE_EQ(opening(), rest);
}

} // namespace
