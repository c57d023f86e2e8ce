// The tap rows that look further than the position and the object: releases on named
// parts, the object's frame, whether it is shown, and the people waiting at the table.
#include "room_fixture.h"

#include <gtest/gtest.h>
#include <string>

using testing_support::Room;

namespace {

// The three points lie in a row 60 apart. An object placed without a point is expected under
// kBody, and a part added with 60 or -60 under kPart or kOtherPart, so the chosen point alone
// decides whether a tap meets the object or one of its parts.
constexpr platform::Point kBody = Room::kSpot;
constexpr platform::Point kPart{Room::kSpot.x + 60, Room::kSpot.y};
constexpr platform::Point kOtherPart{Room::kSpot.x - 60, Room::kSpot.y};

// Taps the point and answers what the release reached.
std::string tapAt(Room& room, platform::Point at) {
    // Press and release land on the same point, and the action is read after both, so a test that
    // cares what the press alone did has to send the two itself.
    room.press(at);
    room.release(at);
    return std::string(room.world().lastTapAction());
}

TEST(TapConditions, TheKitchenLeadsToThePlantOnlyOverThePlant) {
    Room room;
    room.enter(2);
    const engine::WorldItem& kitchen = room.place(51);
    Room::addPart(kitchen, "plant", 60);

    room.press(kPart);
    EXPECT_EQ(room.world().lastTapAction(), "") << "only releases";
    room.release(kPart);
    EXPECT_EQ(room.world().lastTapAction(), "move 92");

    room.enter(2);
    // The plant is there again, but the tap lands 60 to its left, so the kitchen's own view must
    // win: the part has to be under the pointer, not just present.
    Room::addPart(room.place(51), "plant", 60);
    EXPECT_EQ(tapAt(room, kBody), "move 51");
}

class ShelfParts : public ::testing::TestWithParam<const char*> {};

TEST_P(ShelfParts, AReleaseOnAPartOfTheShelfOpensTheStorageView) {
    Room room;
    room.enter(3);
    const engine::WorldItem& shelf = room.place(55);
    Room::addPart(shelf, GetParam(), 60);
    // The gift record is on the shelf too, on the side that isn't tapped. Getting 56 rather than
    // 87 shows that a part counts only when the release is over it.
    Room::addPart(shelf, "plaatCadeau", -60);
    EXPECT_EQ(tapAt(room, kPart), "move 56");
}

INSTANTIATE_TEST_SUITE_P(Wereld1, ShelfParts,
                         ::testing::Values("deur1", "deur2", "blikje", "plaat"));

TEST(TapConditions, TheGiftRecordLeadsToItsViewOnlyWhileShown) {
    Room room;
    room.enter(3);
    Room::addPart(room.place(55), "plaatCadeau", 60);
    EXPECT_EQ(tapAt(room, kPart), "move 87");

    room.enter(3);
    // The tap point is the same as above, so only the part's state can turn 87 into 55. Invisible
    // and fully transparent are tried apart because either one alone must count as not shown.
    Room::addPart(room.place(55), "plaatCadeau", 60).visible = false;
    EXPECT_EQ(tapAt(room, kPart), "move 55") << "a hidden part is no way in";

    room.enter(3);
    Room::addPart(room.place(55), "plaatCadeau", 60).alpha = 0;
    EXPECT_EQ(tapAt(room, kPart), "move 55");

    room.enter(3);
    const engine::WorldItem& shelf = room.place(55);
    Room::addPart(shelf, "plaatCadeau", 60);
    Room::addPart(shelf, "deur2", -60);
    EXPECT_EQ(tapAt(room, kBody), "move 55") << "the shelf itself, on none of its parts";
}

TEST(TapConditions, TheStorageDoorLeadsByItsFrameUnlessSomeoneIsInside) {
    Room room;
    room.enter(4);
    room.place(85);
    EXPECT_EQ(tapAt(room, kBody), "move 85") << "the closed door, frame 1";

    room.enter(4);
    room.place(85)->gotoAndStop(2);
    EXPECT_EQ(tapAt(room, kBody), "move 86") << "the open door";

    room.enter(4);
    const engine::WorldItem& door = room.place(85);
    door->gotoAndStop(2);
    // The door is still on frame 2, so the open door's row would fit as well; 90 instead of 86
    // fixes their order. The tap is on the body, 60 away from this part, so its presence is enough
    // here.
    Room::addPart(door, "dorrin", 60);
    EXPECT_EQ(tapAt(room, kBody), "move 90") << "the colleague in the doorway comes first";
    // The tap only names the move; half a second of game time lets it take effect before the
    // position is checked.
    room.game.wait(0.5);
    EXPECT_EQ(room.engine->currentPos, 90);
}

TEST(TapConditions, HiddenCardsLeadToTheirViewsOnlyWhileShown) {
    Room room;
    for (int card : {31, 32}) {
        room.enter(1);
        room.place(card);
        // Card 31 leads to view 101 and card 32 to view 102.
        EXPECT_EQ(tapAt(room, kBody), "move " + std::to_string(card + 70));

        room.enter(1);
        room.place(card)->visible = false;
        EXPECT_EQ(tapAt(room, kBody), "") << "no row for a card not yet shown";
        room.game.wait(0.5);
        EXPECT_EQ(room.engine->currentPos, 1);
    }
}

TEST(TapConditions, TheTableStaysShutWhileEveryoneWaitsForTheParty) {
    Room room;
    room.enter(1);
    room.place(58);
    room.engine->makeStatus("all_people", 1);
    EXPECT_EQ(tapAt(room, kBody), "stop");
    room.game.wait(0.5);
    EXPECT_EQ(room.engine->currentPos, 1) << "and the rows below are not tried";

    // The block needs both values: all_people at 1 and game_ended not yet 1. Here the first stays
    // 1 and only the second changes; further down both are 0, and the table opens in each case.
    room.main.makeProgress("game_ended", 1);
    room.enter(1);
    room.place(58);
    EXPECT_EQ(tapAt(room, kBody), "move 58") << "after the end the table opens again";

    room.engine->makeStatus("all_people", 0);
    room.main.makeProgress("game_ended", 0);
    room.enter(1);
    room.place(58);
    EXPECT_EQ(tapAt(room, kBody), "move 58");
}

TEST(TapRouting, WallRowsHoldOnEveryWallAndNowhereElse) {
    Room room;
    for (int wall = 1; wall <= 4; ++wall) {
        room.enter(wall);
        room.place(65);
        EXPECT_EQ(tapAt(room, kBody), "move 65") << "wall " << wall;
    }
    // Position 10 shows that the wall row is really out of play: the same object 65 is taken there
    // by the podium's row instead of opening its view.
    for (int position : {6, 65, 10}) {
        room.enter(position);
        room.place(65);
        EXPECT_EQ(tapAt(room, kBody), position == 10 ? "clickPodium" : "")
            << "position " << position;
    }
}

TEST(TapRouting, AnyObjectOfTheStageTrickReachesItsHandler) {
    Room room;
    for (int object : {0, 1, 57, 116}) {
        room.enter(12);
        room.place(object);
        room.press(kBody);
        EXPECT_EQ(room.world().lastTapAction(), "") << "position 12 takes releases only";
        room.release(kBody);
        EXPECT_EQ(room.world().lastTapAction(), "clickCardsSmall") << "object " << object;
    }
}

TEST(TapRouting, ATapMatchingNoRowDoesNothing) {
    Room room;
    room.enter(3);
    room.place(2); // the table at position 3 answers object 1 only
    EXPECT_EQ(tapAt(room, kBody), "");
    room.game.wait(0.5);
    EXPECT_EQ(room.engine->currentPos, 3);
    EXPECT_TRUE(room.engine->world());
}

TEST(TapRouting, OnlyTheObjectUnderThePointerIsAsked) {
    Room room;
    room.enter(1);
    // Both objects can be tapped on a wall, so only their places, 60 apart, decide which one
    // answers.
    room.place(65, kOtherPart);
    room.place(51, kBody);
    EXPECT_EQ(tapAt(room, kBody), "move 51");
}

} // namespace
