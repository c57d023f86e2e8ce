// The tricks' counts and distances on both sides: the counting trick takes exactly the
// number the hand shows, no swing fewer or more, and the animals take a thing dropped
// closer than 35 to their hole and above it.
#include "show_fixture.h"

#include <ostream>

using show_test::Show;

namespace {

// --- the counting trick (view 22) ---

struct Count {
    int shown;  // the number on the hand
    int swings; // the wand's swings
};

std::ostream& operator<<(std::ostream& out, const Count& c) {
    return out << c.swings << " swings for a " << c.shown;
}

class Counting : public Show {
protected:
    // The hand up on `number`, the wand at rest in Mr Bimlow's hand.
    void handShows(int number) {
        engine().makeStatus("tellen_frame", 3);
        engine().makeStatus("tellen_stap", number);
        room.show(22);
        ASSERT_EQ(part("hand")->currentFrame(), number);
    }
    // Swings, each with the wand back at rest before the next, and the count checked a
    // second after the last.
    void swing(int times) {
        for (int n = 0; n < times; ++n) {
            tap("arm1");
            room.game.wait(0.3);
        }
        room.game.wait(0.8);
    }
};

class CountingTrick : public Counting, public ::testing::WithParamInterface<Count> {};

TEST_P(CountingTrick, TakesExactlyTheNumberShown) {
    const Count& c = GetParam();
    handShows(c.shown);
    swing(c.swings);
    const bool right = c.swings == c.shown;
    const bool last = c.shown == 5;
    EXPECT_EQ(part("hand")->currentFrame(), right && !last ? c.shown + 1 : c.shown);
    EXPECT_EQ(status("tellen_stap"), right && !last ? c.shown + 1 : c.shown);
    EXPECT_EQ(status("win"), right && last ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BothSides, CountingTrick, ::testing::Values(
    Count{1, 1}, Count{1, 2},
    Count{3, 2}, Count{3, 3}, Count{3, 4},
    Count{5, 4}, Count{5, 5}, Count{5, 6}));
// clang-format on

TEST_F(Counting, ACountAfterAWrongOneStartsFromNought) {
    handShows(2);
    swing(3);
    ASSERT_EQ(part("hand")->currentFrame(), 2) << "three for a 2 is wrong";
    swing(2);
    EXPECT_EQ(part("hand")->currentFrame(), 3) << "the wrong swings are not carried over";
}

// --- the animals (view 44) ---

struct Drop {
    double beside; // how far right of the hole the thing is let go
    double above;  // how far above it
    bool fed;
};

std::ostream& operator<<(std::ostream& out, const Drop& d) {
    return out << d.beside << " beside and " << d.above << " above the hole";
}

class AnimalsDrop : public Show, public ::testing::WithParamInterface<Drop> {};

// The thing on the tray is dragged by its middle so that its origin ends at the given
// place from hole 1's (the first animal's), held until it has caught up, and let go.
TEST_P(AnimalsDrop, TakeAThingOnlyCloseEnoughAboveTheHole) {
    const Drop& d = GetParam();
    room.show(44);
    room.game.wait(1); // the first thing drops onto the tray
    platform::Clip& thing = *part("ding");
    platform::Clip& hole = *part("h1");
    ASSERT_TRUE(thing.visible);
    const platform::Point from = *spotOn(thing);
    const platform::Point origin = thing.localToGlobal({0, 0});
    const platform::Point target = hole.localToGlobal({d.beside, -d.above});
    const platform::Point to{target.x + from.x - origin.x, target.y + from.y - origin.y};
    room.press(from);
    room.game.send(platform::InputEvent::Type::PointerMove, to);
    room.game.wait(1.5);
    ASSERT_NEAR(thing.x - hole.x, d.beside, 0.5);
    room.release(to);
    room.game.wait(1.8);
    EXPECT_EQ(status("dieren_step"), d.fed ? 1 : 0);
    EXPECT_EQ(part("ding")->currentFrame(), d.fed ? 2 : 1) << "the next thing, or the same back";
    EXPECT_EQ(status("dieren_beurten"), 0) << "a thing sent back is no miss";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BothSides, AnimalsDrop, ::testing::Values(
    Drop{0, 20, true}, Drop{30, 20, true}, Drop{-30, 20, true},
    Drop{40, 20, false}, Drop{-40, 20, false},
    Drop{0, -20, false}));
// clang-format on

} // namespace
