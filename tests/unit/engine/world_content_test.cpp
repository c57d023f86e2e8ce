// The shipped world art through the room engine: every view's objects are set up by
// their rows when the view is built, and taps on the real objects of a new game reach
// the rows of the tap table.
#include "engine/Inventory.h"
#include "room_fixture.h"
#include "routing_cases.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace routing_cases;
using testing_support::Room;

namespace {

// The set-up row that takes the object first, by its place in the joined table, or none.
const engine::routes::ObjectRow* expectedSetUp(int position, int object, int* place = nullptr) {
    int n = 0;
    for (const engine::routes::ObjectRow& row : engine::routes::setUpRows()) {
        if (engine::routes::matchesPosition(row.position, position) &&
            engine::routes::matchesObject(row.object, object)) {
            if (place) *place = n;
            return &row;
        }
        ++n;
    }
    return nullptr;
}

// The named parts that some tap rows look at.
constexpr std::string_view kParts[] = {"plant", "deur1",       "deur2", "blikje",
                                       "plaat", "plaatCadeau", "dorrin"};

// The number of the first object under the point, as the engine looks for it.
int firstObjectUnder(const engine::managerScreen& engine, platform::Point p) {
    for (const engine::WorldItem& object : engine.itemArray)
        if (object && object->hitTest(p)) return object.num;
    return -1;
}

bool onControls(const engine::managerScreen& engine, platform::Point p) {
    for (const auto* arrow : {&engine.pijlL, &engine.pijlR, &engine.pijlD})
        if (arrow->shown() && arrow->clip->hitTest(p)) return true;
    const platform::ClipPtr& panel = engine.inventory->clip();
    return panel && p.x > panel->x - 80; // right of this line a release is the inventory's
}

// A point where a tap reaches the object: on `part` of it when named, else on none of
// its named parts. None when the art leaves no such point.
std::optional<platform::Point> spotOn(const engine::managerScreen& engine, int number,
                                      std::string_view part = {}) {
    const engine::WorldItem& object = engine.item(number);
    if (!object) return std::nullopt;
    const platform::Clip* target = part.empty() ? object.clip.get() : object->child(part);
    if (!target) return std::nullopt;
    const platform::Rect box = target->bounds();
    for (double y = box.y + 1; y < box.bottom(); y += 3) {
        for (double x = box.x + 1; x < box.right(); x += 3) {
            const platform::Point p{x, y};
            if (!target->hitTest(p) || firstObjectUnder(engine, p) != number ||
                onControls(engine, p))
                continue;
            bool onAPart = false;
            for (std::string_view name : kParts) {
                const platform::Clip* other = object->child(name);
                onAPart = onAPart || (other && other != target && other->hitTest(p));
            }
            if (!onAPart) return p;
        }
    }
    return std::nullopt;
}

// One new game for the whole walk, with the shipped art.
class ShippedWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        room_ = std::make_unique<Room>();
        for (int wall = 1; wall <= 4; ++wall) {
            room_->show(wall);
            for (const engine::WorldItem& object : room_->engine->itemArray)
                if (object) wallOf_[object.num] = wall;
        }
    }
    static void TearDownTestSuite() { room_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(room_->game.library.find("wereld1MC")) << "the world art is not shipped";
    }

    static std::unique_ptr<Room> room_;
    static std::map<int, int> wallOf_; // wall object -> the wall it stands on
};

std::unique_ptr<Room> ShippedWorld::room_;
std::map<int, int> ShippedWorld::wallOf_;

// Every object of every view is set up by the first row that takes it, and every row
// takes an object somewhere: a row with a wrong view or object, or one that an earlier
// row hides, is never used.
TEST_F(ShippedWorld, EveryViewSetsUpEachObjectByItsRow) {
    Room& room = *room_;
    const std::vector<SetUpCase> rows = setUpCases();
    std::vector<bool> used(rows.size(), false);
    for (int position = 1; position <= 112; ++position) {
        if (position == 5) continue; // a move to 5 turns on to wall 1
        room.show(position);
        const engine::wereld1& world = room.world();
        if (position >= 6) {
            EXPECT_TRUE(room.engine->item(1)) << "the main object of view " << position;
        }
        for (const engine::WorldItem& object : room.engine->itemArray) {
            if (!object) continue;
            int place = -1;
            const engine::routes::ObjectRow* row = expectedSetUp(position, object.num, &place);
            EXPECT_EQ(world.setUpAction(object.num), row ? row->name : "")
                << "object " << object.num << " at position " << position;
            if (row) used[static_cast<std::size_t>(place)] = true;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(used[i]) << "set-up row " << rows[i].row << " (" << rows[i].action
                             << ") takes no object of the shipped views";
}

TEST_F(ShippedWorld, TheWallOverviewShowsItsWall) {
    for (int wall = 1; wall <= 4; ++wall) {
        room_->show(wall);
        const engine::WorldItem& overview = room_->engine->item(98);
        ASSERT_TRUE(overview) << "wall " << wall;
        EXPECT_EQ(overview->currentFrame(), wall);
    }
}

// Objects that a new game keeps out of their view until their time in the day comes,
// and the keys that bring each in.
struct ShownBy {
    int object;
    std::vector<std::string_view> statuses;
    std::vector<std::string_view> progress;
};
const ShownBy kLaterInTheDay[] = {
    {5, {"taart_in_room"}, {}},      // the cake on its cart, and on the party table
    {9, {"ballonnen_in_kamer"}, {}}, // the balloons from the storage box
    {10, {"rook"}, {}},              // the smoke after lunch
    {31, {"lamp_card"}, {}},         // the card behind the lamp, once it swung
    {32, {"raam_card"}, {}},         // the card behind the blinds, once they are set
    {55, {"all_people"}, {}},        // the wrapped record on the shelf
    {62, {"end_bimlow"}, {}},        // the smartphone once the show is over
    {75, {"rook_crow"}, {}},         // Brannik in the crow mask
    {77, {"all_people"}, {}},        // the party crowd
    {80, {}, {"game_ended"}},        // the fan art, on its wall and in its view
};
const ShownBy* laterInTheDay(int position, int object) {
    int number = object;
    if (position == 77) number = 5; // the party view's cake is the cart's
    if (position == 80) number = 80;
    for (const ShownBy& shown : kLaterInTheDay)
        if (shown.object == number) return &shown;
    return nullptr;
}

class ShippedTaps : public ShippedWorld, public ::testing::WithParamInterface<TapCase> {
protected:
    void TearDown() override {
        if (!room_) return;
        room_->engine->makeStatus("all_people", 0);
        for (const ShownBy& shown : kLaterInTheDay) {
            for (std::string_view key : shown.statuses)
                room_->engine->makeStatus(std::string(key), 0);
            for (std::string_view key : shown.progress)
                room_->engine->makeProgress(std::string(key), 0);
        }
        if (wallOf_.count(85)) room_->engine->setOtherFrame(85, 1, wallOf_[85]);
    }
};

TEST_P(ShippedTaps, ATapOnTheRealObjectReachesItsRow) {
    const TapCase& c = GetParam();
    Room& room = *room_;
    const int number = c.object == kAny ? 1 : c.object;
    int position = c.position;
    if (position == kWalls) {
        ASSERT_TRUE(wallOf_.count(number)) << "object " << number << " stands on no wall";
        position = wallOf_[number];
    }

    if (const ShownBy* shown = laterInTheDay(c.position, number)) {
        for (std::string_view key : shown->statuses)
            room.engine->makeStatus(std::string(key));
        for (std::string_view key : shown->progress)
            room.engine->makeProgress(std::string(key));
    }
    std::string_view part;
    switch (c.when) {
    case When::always:
    case When::firstFrame: // as a new game shows it
    case When::shown:      // brought in above
        break;
    case When::onPlant:
        part = "plant";
        break;
    case When::onDoors:
        part = "deur1";
        break;
    case When::onShownGift:
        part = "plaatCadeau";
        break;
    case When::hasDorrin:
        room.engine->setOtherFrame(number, 5, position); // the frame with a visitor
        break;
    case When::laterFrame:
        room.engine->setOtherFrame(number, 2, position);
        break;
    case When::peopleWaiting:
        room.engine->makeStatus("all_people", 1);
        break;
    }
    room.show(position);
    if (c.when == When::onShownGift) {
        const platform::Clip* gift = room.engine->item(number)->child(part);
        ASSERT_TRUE(gift) << "object " << number << " has no gift record";
        ASSERT_TRUE(gift->shownOnStage()) << "the gift record is shown with the guests";
    }
    const std::optional<platform::Point> at = spotOn(*room.engine, number, part);
    ASSERT_TRUE(at) << "no free point on object " << number << " at position " << position;

    room.press(*at);
    EXPECT_EQ(room.world().lastTapAction(), c.taps == Both ? c.action : "");
    room.release(*at);
    EXPECT_EQ(room.world().lastTapAction(), c.action);
    if (c.action.starts_with("move ")) {
        room.game.wait(0.5);
        EXPECT_EQ(room.engine->currentPos, std::stoi(std::string(c.action.substr(5))));
    }
}

std::string nameOf(const ::testing::TestParamInfo<TapCase>& info) {
    return caseName(info.param.position, info.param.object, info.param.action);
}

INSTANTIATE_TEST_SUITE_P(Wereld1, ShippedTaps, ::testing::ValuesIn(tapCases()), nameOf);

} // namespace
