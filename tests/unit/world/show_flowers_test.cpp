// The flower trick's order on its shipped art: on every release the row closes up in
// the order the flowers stand in, and only kinds reading 1 to 6 from the left win.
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

TEST_F(FlowerRow, TheRowSortedOneToSixWinsOnTheRelease) {
    standAndRelease({{1, -80}, {2, -50}, {3, -20}, {4, 10}, {5, 40}, {6, 70}});
    EXPECT_EQ(status("win"), 1);
    room.game.wait(1);
    EXPECT_EQ(engine().currentPos, 10);
}

} // namespace
