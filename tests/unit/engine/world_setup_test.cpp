// The world's set-up router (each object of a new view) and per-frame router, the wall
// overview, and the table of world classes.
#include "engine/World.h"
#include "room_fixture.h"
#include "routing_cases.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace routing_cases;
using testing_support::Room;

namespace {

// Walls rows are tried on a different wall from row to row, rows for every view on a wall
// and two close-ups, the "any" object as object 7.
std::vector<int> positionsOf(const SetUpCase& c) {
    if (c.position == kWalls) return {1 + c.row % 4};
    if (c.position == kAnywhere) return {2, 65, 100};
    return {c.position};
}

class SetUpTable : public testing_support::SharedRoom<SetUpCase> {};

TEST_P(SetUpTable, TheObjectIsSetUpByTheRowsHandler) {
    const SetUpCase& c = GetParam();
    const int number = c.object == kAny ? 7 : c.object;
    Room& room = *room_;
    for (int position : positionsOf(c)) {
        room.enter(position);
        const engine::WorldItem& object = room.place(number);
        room.world().makeItem(object, position);
        EXPECT_EQ(room.world().setUpAction(number), c.action) << "position " << position;
    }
}

std::string nameOf(const ::testing::TestParamInfo<SetUpCase>& info) {
    return caseName(info.param.position, info.param.object, info.param.action);
}

INSTANTIATE_TEST_SUITE_P(Wereld1, SetUpTable, ::testing::ValuesIn(setUpCases()), nameOf);

struct FirstMatch {
    int position;
    int object;
    std::string_view action;
};

void PrintTo(const FirstMatch& c, std::ostream* os) {
    *os << "position " << c.position << " object " << c.object << " (" << c.action << ")";
}

// Where more than one row could take the object, or none does.
// clang-format off
const FirstMatch kFirstMatches[] = {
    {10, 51, "makePodium"},   // the podium's row comes before the kitchen's in every view
    {10, 98, "makePodium"},   // and before the wall overview
    {10, 0, "makePodium"},
    {51, 51, "makeKeuken"},   // the kitchen's own close-up, as object 51
    {55, 1, "makeStellage"},
    {1, 58, "makeLegeTafel"}, // the empty table stands on wall 1
    {2, 58, ""},              // and nowhere else
    {82, 1, "makePainting1"},
    {3, 82, "makePainting2"},
    {77, 1, "makeCake"},
    {77, 2, "makeCrowd"},
    {77, 3, ""},
    {52, 3, ""},
    {6, 1, ""},               // a close-up with no row
    {65, 98, ""},             // the wall overview only on the walls
};
// clang-format on

class SetUpFirstMatch : public testing_support::SharedRoom<FirstMatch> {};

TEST_P(SetUpFirstMatch, TheFirstMatchingRowDecides) {
    const FirstMatch& c = GetParam();
    Room& room = *room_;
    room.enter(c.position);
    const engine::WorldItem& object = room.place(c.object);
    object->gotoAndStop(2);
    room.world().makeItem(object, c.position);
    EXPECT_EQ(room.world().setUpAction(c.object), c.action);
    if (c.action.empty()) {
        EXPECT_EQ(object->currentFrame(), 2) << "left as the engine set it";
    }
}

INSTANTIATE_TEST_SUITE_P(Wereld1, SetUpFirstMatch, ::testing::ValuesIn(kFirstMatches));

TEST(WallOverview, ShowsTheFrameOfTheWallItStandsOn) {
    Room room;
    for (int wall = 1; wall <= 4; ++wall) {
        room.enter(wall);
        const engine::WorldItem& overview = room.place(98);
        room.world().makeItem(overview, wall);
        EXPECT_EQ(room.world().setUpAction(98), "makeWalls");
        EXPECT_EQ(overview->currentFrame(), wall);
    }
}

struct UpdateCase {
    int position;
    std::vector<int> objects;
    std::string_view group1, group2;
};

const UpdateCase kUpdateCases[] = {
    {19, {1}, "updateFlowers", "updateSlider"}, // one row of each group in the same frame
    {24, {1}, "updateTijger", ""},
    {40, {1}, "updateGooier", ""},
    {52, {2}, "updateWaterkoker", ""},
    {52, {1}, "", ""}, // the kettle's row needs object 2
    {31, {1}, "updateDuif", ""},
    {71, {1}, "updateSpeler", ""},
    {54, {1}, "", "updateSlider"},
    {79, {1}, "", "updateSlider"},
    {56, {1}, "", "updateSlider"},
    {7, {1}, "", "updateSlider"},
    {38, {1}, "", "updateSlider"},
    {69, {1}, "", "updateSlider"},
    {88, {1}, "", "updateSlider"},
    {100, {1}, "", "updateSlider"},
    {104, {1}, "", "updateAutomata"},
    {67, {1}, "", "updatePlatenspeler"},
    {26, {1}, "", "updateBoxes"},
    {90, {1}, "", "updateDorrin"},
    {19, {2, 3}, "", ""}, // without object 1 neither group runs
    {1, {1, 2}, "", ""},  // the walls have no per-frame rows
    {10, {1}, "", ""},
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << "position " << c.position << " (" << c.group1 << ", " << c.group2 << ")";
}

class UpdateTable : public testing_support::SharedRoom<UpdateCase> {};

TEST_P(UpdateTable, EveryFrameRunsTheFirstRowOfEachGroup) {
    const UpdateCase& c = GetParam();
    Room& room = *room_;
    room.enter(c.position);
    for (int object : c.objects)
        room.place(object, {100.0 + 80 * object, 200});
    room.game.steps(1);
    EXPECT_EQ(room.world().lastUpdateActions()[0], c.group1);
    EXPECT_EQ(room.world().lastUpdateActions()[1], c.group2);
    room.game.steps(1);
    EXPECT_EQ(room.world().lastUpdateActions()[0], c.group1) << "and again the next frame";
}

INSTANTIATE_TEST_SUITE_P(Wereld1, UpdateTable, ::testing::ValuesIn(kUpdateCases));

TEST(WorldTable, LevelOneIsTheOnlyWorld) {
    Room room;
    std::unique_ptr<engine::World> world = engine::makeWorld(1, *room.engine);
    ASSERT_TRUE(world);
    EXPECT_TRUE(dynamic_cast<engine::wereld1*>(world.get()));
    EXPECT_EQ(world->levelNum, 1);
    EXPECT_EQ(world->clip()->name, "wereld");
    for (int level : {0, 2, -1})
        EXPECT_FALSE(engine::makeWorld(level, *room.engine)) << "level " << level;
}

TEST(WorldTable, WithoutItsArtTheWorldIsAnEmptyClip) {
    Room room;
    platform::clearTrace();
    engine::wereld1 world(1, *room.engine);
    ASSERT_TRUE(world.clip());
    if (room.game.library.find("wereld1MC")) {
        EXPECT_EQ(world.clip()->symbol()->name, "wereld1MC");
    } else {
        EXPECT_EQ(world.clip()->numChildren(), 0);
        EXPECT_TRUE(Room::traced("no symbol wereld1MC"));
    }
}

} // namespace
