// The world's tap router: every row of the level's tap table, reached through the room
// engine's pointer routing, and the rows that depend on the tapped object or the stores.
#include "room_fixture.h"
#include "routing_cases.h"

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

// Arranges what the row's further condition asks of the tapped object; answers where the
// tap goes.
platform::Point arrange(Room& room, const engine::WorldItem& object, When when) {
    switch (when) {
    case When::always:
    case When::firstFrame: // the test's objects show frame 1
    case When::shown:      // and are shown
        break;
    case When::onPlant:
        Room::addPart(object, "plant", kPartOffset);
        return kOnPart;
    case When::onDoors:
        Room::addPart(object, "deur1", kPartOffset);
        return kOnPart;
    case When::onShownGift:
        Room::addPart(object, "plaatCadeau", kPartOffset);
        return kOnPart;
    case When::hasDorrin:
        Room::addPart(object, "dorrin", -kPartOffset);
        break;
    case When::laterFrame:
        object->gotoAndStop(2);
        break;
    case When::peopleWaiting:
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
    const platform::Point at = arrange(room, object, c.when);

    room.press(at);
    EXPECT_EQ(room.world().lastTapAction(), c.taps == Both ? c.action : "")
        << (c.taps == Both ? "the press reaches the row" : "presses are ignored");
    const int target = moveTarget(c.action);
    if (target) {
        EXPECT_FALSE(room.engine->moving()) << "a press never moves";
    }

    room.release(at);
    EXPECT_EQ(room.world().lastTapAction(), c.action);
    if (target) {
        EXPECT_TRUE(room.engine->moving());
        room.game.wait(0.5);
        EXPECT_EQ(room.engine->currentPos, target);
    } else if (c.action == "stop") {
        EXPECT_FALSE(room.engine->moving()) << "the search stops and nothing happens";
    }
}

std::string nameOf(const ::testing::TestParamInfo<TapCase>& info) {
    return caseName(info.param.position, info.param.object, info.param.action);
}

INSTANTIATE_TEST_SUITE_P(Wereld1, TapTable, ::testing::ValuesIn(tapCases()), nameOf);

} // namespace
