// The rules of the boxes' stack and of the swords' box, which a scenario shows only in
// part: which stacks count as right, and how long each arrangement of swords hurts.
#include "world/stage/BoxesTrick.h"
#include "world/stage/SwordsTrick.h"

#include <gtest/gtest.h>
#include <vector>

using engine::stage::painSeconds;
using engine::stage::StackedBox;
using engine::stage::stackHolds;
using engine::stage::SwordSlots;
using engine::stage::swordsWrongBy;

namespace {

// Five boxes in their own places, every piece on the line x = -175.
std::vector<StackedBox> rightStack() {
    return {{0, -240, 65}, {1, -200, 25}, {2, -265, 90}, {3, -185, 10}, {4, -225, 50}};
}

TEST(BoxesStack, RightOrderWithThePiecesInLineHolds) {
    EXPECT_TRUE(stackHolds(rightStack()));
}

TEST(BoxesStack, EachPieceMayLieUpToTwentyFromTheTopOnesLine) {
    struct Case {
        std::size_t place;
        double off;
        bool holds;
    };
    const Case cases[] = {
        {4, 20, true}, {4, -20, true}, {4, 21, false}, {1, -21, false}, {2, 20.5, false},
    };
    for (const Case& c : cases) {
        std::vector<StackedBox> stack = rightStack();
        stack[c.place].pieceX += c.off;
        EXPECT_EQ(stackHolds(stack), c.holds) << "place " << c.place << " off by " << c.off;
    }
}

TEST(BoxesStack, TheLineIsTheTopPiecesNotTheAverage) {
    std::vector<StackedBox> stack = rightStack();
    stack[0].x += 15; // the top piece moves: every other is now 15 off, still in line
    EXPECT_TRUE(stackHolds(stack));
    stack[0].x += 10; // 25 off the others
    EXPECT_FALSE(stackHolds(stack));
}

TEST(BoxesStack, BoxesOutOfOrderDoNotHoldEvenInLine) {
    std::vector<StackedBox> stack = rightStack();
    std::swap(stack[1].num, stack[2].num);
    EXPECT_FALSE(stackHolds(stack));
    EXPECT_FALSE(stackHolds({}));
}

TEST(SwordsBox, EachArrangementHurtsByHowFarEverySlotIsFromItsSword) {
    struct Case {
        SwordSlots slots;
        int wrongBy;
        double seconds;
    };
    const Case cases[] = {
        {{5, 2, 7, 3}, 0, 0},    // the right swords
        {{5, 0, 0, 0}, 12, 2.4}, // sword 5 alone: the empty slots count in full
        {{0, 0, 0, 0}, 17, 3.4}, // nothing in the box yet
        {{5, 3, 0, 0}, 11, 2.2}, // one too high beside it
        {{2, 5, 7, 3}, 6, 1.2},  // two swapped
        {{6, 1, 7, 3}, 2, 0.4},  // one too high and one too low do not cancel out
        {{8, 7, 6, 5}, 11, 2.2}, // every slot wrong
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swordsWrongBy(c.slots), c.wrongBy)
            << c.slots[0] << c.slots[1] << c.slots[2] << c.slots[3];
        EXPECT_DOUBLE_EQ(painSeconds(c.wrongBy), c.seconds);
    }
}

} // namespace
