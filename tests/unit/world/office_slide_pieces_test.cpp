// The sliding picture's rules: the spot a dropped piece lands on, the swap, and when the
// picture is whole.
#include "world/office/SlidePieces.h"

#include <gtest/gtest.h>
#include <vector>

using engine::office::SlidePieces;
using platform::Point;

namespace {

// Six spots in two rows of three, 110 apart.
const std::vector<Point> kSpots = {{-110, -65}, {0, -65}, {110, -65},
                                   {-110, 45},  {0, 45},  {110, 45}};

TEST(SlidePieces, TheClosestSpotCountsBothDistancesTogether) {
    EXPECT_EQ(SlidePieces::closestSpot(kSpots, {-110, -65}), 0);
    EXPECT_EQ(SlidePieces::closestSpot(kSpots, {-40, -50}), 1);
    EXPECT_EQ(SlidePieces::closestSpot(kSpots, {80, 20}), 5);
    // Far outside the picture, the nearest corner.
    EXPECT_EQ(SlidePieces::closestSpot(kSpots, {-400, 300}), 3);
    EXPECT_EQ(SlidePieces::closestSpot({}, {0, 0}), -1);
}

TEST(SlidePieces, NearestIsTheSumOfTheDistancesNotTheStraightLine) {
    // (30, 30) is 60 from the first spot (42 in a straight line) and 55 from the second
    // (55 in a straight line too).
    EXPECT_EQ(SlidePieces::closestSpot({{0, 0}, {85, 30}}, {30, 30}), 1);
}

TEST(SlidePieces, EqualDistancesGoToTheFirstSpot) {
    EXPECT_EQ(SlidePieces::closestSpot(kSpots, {-55, -10}), 0);
}

TEST(SlidePieces, DroppedOnItsOwnSpotNothingChanges) {
    std::vector<int> list = SlidePieces::start();
    SlidePieces::drop(list, 2, 2);
    EXPECT_EQ(list, SlidePieces::start());
}

TEST(SlidePieces, DroppedOnAnotherSpotTheTwoPiecesChangePlaces) {
    std::vector<int> list = SlidePieces::start(); // 5 3 2 1 0 4
    SlidePieces::drop(list, 0, 0);
    EXPECT_EQ(list, (std::vector<int>{0, 3, 2, 1, 5, 4}));
    SlidePieces::drop(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 5, 4}));
    EXPECT_FALSE(SlidePieces::solved(list));
    SlidePieces::drop(list, 4, 4);
    EXPECT_TRUE(SlidePieces::solved(list));
}

TEST(SlidePieces, AnUnknownPieceOrSpotChangesNothing) {
    std::vector<int> list = SlidePieces::start();
    SlidePieces::drop(list, 9, 0);
    SlidePieces::drop(list, 0, 6);
    SlidePieces::drop(list, 0, -1);
    EXPECT_EQ(list, SlidePieces::start());
}

TEST(SlidePieces, TheStartIsNotSolvedAndAnEmptyListNeverIs) {
    EXPECT_FALSE(SlidePieces::solved(SlidePieces::start()));
    EXPECT_FALSE(SlidePieces::solved({}));
    EXPECT_TRUE(SlidePieces::solved({0, 1, 2, 3, 4, 5}));
}

} // namespace
