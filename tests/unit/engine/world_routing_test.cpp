// The world's tap router: every row of the level's tap table, reached through the room
// engine's pointer routing, and the rows that depend on the tapped object or the stores.
#include "room_fixture.h"
#include "routing_cases.h"

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

using namespace routing_cases;
using testing_support::Room;

namespace {

// Walls rows are tried on a different wall from row to row, the "any" rows on object 7.
int positionOf(const TapCase& c) {
    return c.position == kWalls ? 1 + c.row % 4 : c.position;
}
int objectOf(const TapCase& c) {
    return c.object == kAny ? 7 : c.object;
}

// A part of the tapped object, 60 units right of its centre, and the point over it.
constexpr double kPartOffset = 60;
constexpr platform::Point kOnPart{Room::kSpot.x + kPartOffset, Room::kSpot.y};

// Arranges the case's condition; answers where the tap goes.
platform::Point arrange(Room& room, const engine::WorldItem& object, Given given) {
    switch (given) {
    case Given::nothing:
        break;
    case Given::onPlant:
        Room::addPart(object, "plant", kPartOffset);
        return kOnPart;
    case Given::onDoor:
        Room::addPart(object, "deur1", kPartOffset);
        return kOnPart;
    case Given::onShownGift:
        Room::addPart(object, "plaatCadeau", kPartOffset);
        return kOnPart;
    case Given::dorrin:
        Room::addPart(object, "dorrin", -kPartOffset);
        break;
    case Given::laterFrame:
        object->gotoAndStop(2);
        break;
    case Given::cardsEarned: // the test's own objects are shown whatever the stores hold
    case Given::gameEnded:
        break;
    case Given::peopleWaiting:
        room.engine->makeStatus("all_people", 1);
        break;
    }
    return Room::kSpot;
}

int moveTarget(std::string_view action) {
    if (!action.starts_with("move ")) return 0;
    return std::stoi(std::string(action.substr(5)));
}

// Every case puts back the one status it may set.
class TapTable : public testing_support::SharedRoom<TapCase> {
protected:
    void TearDown() override { room_->engine->makeStatus("all_people", 0); }
};

TEST_P(TapTable, APressAndAReleaseReachTheRowsAction) {
    const TapCase& c = GetParam();
    Room& room = *room_;
    room.enter(positionOf(c));
    const engine::WorldItem& object = room.place(objectOf(c));
    const platform::Point at = arrange(room, object, c.given);

    room.press(at);
    EXPECT_EQ(room.world().lastTapAction(), c.taps == Both ? c.action : "")
        << (c.taps == Both ? "the press reaches the row" : "presses are ignored");
    const int target = moveTarget(c.action);
    if (target) {
        EXPECT_FALSE(room.engine->nowMoving) << "a press never moves";
    }

    room.release(at);
    EXPECT_EQ(room.world().lastTapAction(), c.action);
    if (target) {
        EXPECT_TRUE(room.engine->nowMoving);
        room.game.wait(0.5);
        EXPECT_EQ(room.engine->currentPos, target);
    } else if (c.action == "stop") {
        EXPECT_FALSE(room.engine->nowMoving) << "the search stops and nothing happens";
    }
}

std::string caseName(const ::testing::TestParamInfo<TapCase>& info) {
    std::string name = "row" + std::to_string(info.param.row) + "_";
    for (char ch : info.param.action)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Wereld1, TapTable, ::testing::ValuesIn(kTapCases), caseName);

} // namespace
