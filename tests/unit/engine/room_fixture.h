#pragma once

// The room engine of a started game, with views whose objects a test lays out itself, so
// routing can be tested whatever the shipped art holds at a position.
#include "core/BaseClass.h"
#include "engine/managerScreen.h"
#include "engine/wereld1.h"
#include "platform/Trace.h"
#include "support/GameFixture.h"
#include "support/TestObjects.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testing_support {

class Room {
public:
    // Where test objects are put: left of the inventory's line, clear of the arrows.
    static constexpr platform::Point kSpot{200, 200};

    Room() : main(game.start()) {
        main.openScreen("manager");
        game.wait(1);
        engine = dynamic_cast<engine::managerScreen*>(main.runningScreen.get());
        EXPECT_TRUE(engine) << "the game screen is shown";
    }

    // Moves to the position the way the game does (fade out, build, fade in).
    void show(int position) {
        if (engine->moving()) game.wait(0.5); // a move of the last tap is still fading
        engine->moveRoom(position);
        game.wait(0.5);
        ASSERT_EQ(engine->currentPos, position);
        ASSERT_TRUE(engine->world());
    }

    // Shows the position and empties the view for the test's own objects.
    void enter(int position) {
        show(position);
        world().clip()->removeAllChildren();
        engine->itemArray.fill(engine::WorldItem{});
        platform::clearTrace();
    }

    engine::wereld1& world() const { return dynamic_cast<engine::wereld1&>(*engine->world()); }

    // Puts object `number` of the view with its origin at the stage point `at`, as the
    // engine enters the objects it finds in the art.
    engine::WorldItem& place(int number, platform::Point at = kSpot) {
        platform::ClipPtr clip = testObject("d" + std::to_string(number));
        platform::Clip& wereld = *world().clip();
        wereld.addChild(clip);
        platform::Point local = wereld.globalToLocal(at);
        clip->x = local.x;
        clip->y = local.y;
        engine::WorldItem& entry = engine->itemArray[static_cast<std::size_t>(number)];
        entry.clip = clip;
        entry.num = entry.itemNum = number;
        entry.startX = clip->x;
        entry.startY = clip->y;
        return entry;
    }

    // Gives an object a named part: a 20 by 20 square `dx` units right of its origin.
    static platform::Clip& addPart(const engine::WorldItem& object, const std::string& name,
                                   double dx) {
        platform::ClipPtr part = platform::Clip::make(name);
        part->graphics().rect(-10, -10, 20, 20, platform::Color{0x404040, 1});
        part->x = dx;
        object->addChild(part);
        return *part;
    }

    void press(platform::Point at = kSpot) {
        game.send(platform::InputEvent::Type::PointerDown, at);
    }
    void release(platform::Point at = kSpot) {
        game.send(platform::InputEvent::Type::PointerUp, at);
    }

    static bool traced(const std::string& line) {
        const auto& lines = platform::traceLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    GameFixture game;
    core::BaseClass& main;
    engine::managerScreen* engine = nullptr;
};

// One game for a whole suite of cases: each case enters its view and lays out its objects.
template <class Case> class SharedRoom : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { room_ = std::make_unique<Room>(); }
    static void TearDownTestSuite() { room_.reset(); }
    static inline std::unique_ptr<Room> room_;
};

} // namespace testing_support
