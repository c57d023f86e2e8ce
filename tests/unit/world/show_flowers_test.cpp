// The flower trick's order on its shipped art: on every release the flower let go of
// takes the place of its slot, the row closes up in the order the flowers stand in, and
// only kinds reading 1 to 6 from the left win.
#include "show_fixture.h"
#include "world/stage/FlowerTrick.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using engine::stage::FlowerTrick;
using show_test::Show;

namespace {

struct OrderCase {
    std::vector<int> kinds; // from left to right
    int misplaced;
};

class FlowerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FlowerOrder, CountsTheFlowersAwayFromTheirKindsPlace) {
    EXPECT_EQ(FlowerTrick::misplaced(GetParam().kinds), GetParam().misplaced);
}

INSTANTIATE_TEST_SUITE_P(Rows, FlowerOrder,
                         ::testing::Values(OrderCase{{1, 2, 3, 4, 5, 6}, 0},
                                           OrderCase{{2, 1, 3, 4, 5, 6}, 2},
                                           OrderCase{{6, 5, 4, 3, 2, 1}, 6},
                                           OrderCase{{4, 2, 6, 1, 5, 3}, 4},
                                           OrderCase{{1, 2, 3, 4, 6, 5}, 2}));

struct SlotCase {
    double x;
    int from;
    int slot;
};

class FlowerSlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(FlowerSlot, AFlowerTakesThePlaceOfTheSlotItIsLetGoOfIn) {
    const SlotCase c = GetParam();
    EXPECT_EQ(FlowerTrick::slotAt(c.x, c.from, 6), c.slot) << "x " << c.x << " from " << c.from;
}

// Places stand at -75, -45, -15, 15, 45, 75; each slot reaches 15 either side.
INSTANTIATE_TEST_SUITE_P(Slots, FlowerSlot,
                         ::testing::Values(SlotCase{-15, 0, 2}, // on the third, from the left
                                           SlotCase{-15, 5, 2}, // and from the right
                                           SlotCase{-26, 5, 2}, // inside the third's slot
                                           SlotCase{-5, 2, 2},  // not far enough: stays
                                           SlotCase{-30, 0, 1}, // on the edge, from the left
                                           SlotCase{-30, 5, 2}, // on the edge, from the right
                                           SlotCase{-85, 3, 0}, // past the row's ends
                                           SlotCase{85, 0, 5}));

class FlowerRow : public Show {
protected:
    static constexpr platform::Point kBareStage{150, 100}; // on the view, far from every flower
    void SetUp() override {
        room.show(19);
        tapAt(kBareStage); // the flowers come out
        room.game.wait(1);
    }
    platform::Clip& flower(int kind) { return *part("b" + std::to_string(kind)); }
    // Stands the flowers at these x (by kind) and lets go, as a drag's release does.
    void standAndRelease(const std::map<int, double>& xs) {
        for (const auto& [kind, x] : xs)
            flower(kind).x = x;
        tapAt(kBareStage);
        room.game.wait(0.4);
    }
};

TEST_F(FlowerRow, TheMuddledRowStandsInTheOrderOfTheArt) {
    const int kindsFromLeft[] = {4, 2, 6, 1, 5, 3};
    for (int place = 0; place < 6; ++place) {
        platform::Clip& f = flower(kindsFromLeft[place]);
        EXPECT_DOUBLE_EQ(f.x, FlowerTrick::placeX(place)) << "kind " << kindsFromLeft[place];
        EXPECT_DOUBLE_EQ(f.rotation, 0.2 * f.x);
        EXPECT_EQ(f.currentFrame(), kindsFromLeft[place]);
    }
}

TEST_F(FlowerRow, ALetGoClosesTheRowUpInTheOrderTheFlowersStandIn) {
    // 1 is let go of left of everything, 3 between 2 and 6: the rest keep their order.
    standAndRelease({{1, -85}, {3, -30}});
    const int kindsFromLeft[] = {1, 4, 2, 3, 6, 5};
    for (int place = 0; place < 6; ++place)
        EXPECT_DOUBLE_EQ(flower(kindsFromLeft[place]).x, FlowerTrick::placeX(place))
            << "kind " << kindsFromLeft[place];
    EXPECT_EQ(status("win"), 0);
}

TEST_F(FlowerRow, AFlowerDraggedOntoAnotherTakesItsPlace) {
    // 4 stands first, 6 third; 4 is carried by its head onto 6's head.
    const platform::Point from = flower(4).localToGlobal({0, 0});
    const platform::Point to = flower(6).localToGlobal({0, 0});
    room.press(from);
    for (int n = 1; n <= 30; ++n) {
        const double t = n / 30.0;
        room.game.send(platform::InputEvent::Type::PointerMove,
                       {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        room.game.steps(1);
    }
    room.game.steps(30); // the flower catches up with the pointer
    EXPECT_NEAR(flower(4).localToGlobal({0, 0}).x, to.x, 0.5) << "its head under the pointer";
    room.release(to);
    room.game.wait(0.4);
    const int kindsFromLeft[] = {2, 6, 4, 1, 5, 3};
    for (int place = 0; place < 6; ++place)
        EXPECT_DOUBLE_EQ(flower(kindsFromLeft[place]).x, FlowerTrick::placeX(place))
            << "kind " << kindsFromLeft[place];
}

TEST_F(FlowerRow, TheRowSortedOneToSixWinsOnTheRelease) {
    standAndRelease({{1, -80}, {2, -50}, {3, -20}, {4, 10}, {5, 40}, {6, 70}});
    EXPECT_EQ(status("win"), 1);
    room.game.wait(1);
    EXPECT_EQ(engine().currentPos, 10);
}

} // namespace
