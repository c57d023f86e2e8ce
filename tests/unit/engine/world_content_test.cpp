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

bool onWalls(int position) {
    return position >= 1 && position <= 4;
}

// The set-up action of the first row of the expected table that takes the object.
std::string_view expectedSetUp(int position, int object) {
    for (const SetUpCase& c : kSetUpCases) {
        const bool at = c.position == kAnywhere ||
                        (c.position == kWalls ? onWalls(position) : c.position == position);
        if (at && (c.object == kAny || c.object == object)) return c.action;
    }
    return "";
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

TEST_F(ShippedWorld, EveryViewSetsUpEachObjectByItsRow) {
    Room& room = *room_;
    for (int position = 1; position <= 112; ++position) {
        if (position == 5) continue; // a move to 5 turns on to wall 1
        room.show(position);
        const engine::wereld1& world = room.world();
        if (position >= 6) {
            EXPECT_TRUE(room.engine->item(1)) << "the main object of view " << position;
        }
        for (const engine::WorldItem& object : room.engine->itemArray)
            if (object) {
                EXPECT_EQ(world.setUpAction(object.num), expectedSetUp(position, object.num))
                    << "object " << object.num << " at position " << position;
            }
    }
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
    {55, {"all_people"}, {}},        // the wrapped record on the shelf
    {62, {"end_bimlow"}, {}},        // the smartphone once the show is over
    {75, {"rook_crow"}, {}},         // Brannik in the crow mask
    {77, {"all_people"}, {}},        // the party crowd
};
const ShownBy* laterInTheDay(int position, int object) {
    const int number = position == 77 ? 5 : object; // the party view's cake is the cart's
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
        room_->engine->makeStatus("lamp_card", 0);
        room_->engine->makeStatus("raam_card", 0);
        room_->engine->makeProgress("game_ended", 0);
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
    switch (c.given) {
    case Given::nothing:
        break;
    case Given::onPlant:
        part = "plant";
        break;
    case Given::onDoor:
        part = "deur1";
        break;
    case Given::onShownGift:
        part = "plaatCadeau";
        break;
    case Given::dorrin:
        room.engine->setOtherFrame(number, 5, position); // the frame with a visitor
        break;
    case Given::laterFrame:
        room.engine->setOtherFrame(number, 2, position);
        break;
    case Given::peopleWaiting:
        room.engine->makeStatus("all_people", 1);
        break;
    case Given::cardsEarned: // the lamp swung and the blinds set: both cards lie on the walls
        room.engine->makeStatus("lamp_card", 1);
        room.engine->makeStatus("raam_card", 1);
        break;
    case Given::gameEnded:
        room.engine->makeProgress("game_ended", 1);
        break;
    }
    room.show(position);
    if (c.given == Given::onShownGift) {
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

INSTANTIATE_TEST_SUITE_P(Wereld1, ShippedTaps, ::testing::ValuesIn(kTapCases));

} // namespace
