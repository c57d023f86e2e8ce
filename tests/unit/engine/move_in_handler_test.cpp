// A move asked for while a handler of the world runs waits until the handler returns:
// the world is never destroyed under its own handler. The set-up below touches its world
// after asking for the move, so the sanitizer build reports a use after free if a move
// ever builds the next view at once.
#include "core/BaseClass.h"
#include "engine/World.h"
#include "engine/managerScreen.h"
#include "support/GameFixture.h"
#include "support/TestObjects.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::managerScreen;
using engine::WorldItem;

constexpr int kLevel = 2;
constexpr int kLeaving = 51; // a view whose set-up moves on
constexpr int kArrival = 52; // where it moves to

class MovingWorld : public engine::World {
public:
    MovingWorld(int level, managerScreen& engine, std::vector<std::string>& log)
        : World(level, engine, makeClip()), log_(log) {}

    static platform::ClipPtr makeClip() {
        platform::ClipPtr world = platform::Clip::make("wereld");
        world->addChild(testing_support::testObject("d1", 0, 0));
        return world;
    }

    void makeItem(const WorldItem& object, int position) override {
        if (position == kLeaving) roomEngine->moveRoom(kArrival);
        log_.push_back("made " + std::to_string(position) + " d" + std::to_string(object.num) +
                       (attached() ? " attached" : " removed"));
    }
    void hitItem(int, const WorldItem&, bool, int) override {}
    void update() override {}

private:
    std::vector<std::string>& log_;
};

class MoveInHandler : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.start();
        fixture.base().makeProgress("level", kLevel);
    }
    managerScreen& engine() {
        return *static_cast<managerScreen*>(fixture.base().runningScreen.get());
    }

    testing_support::GameFixture fixture;
    std::vector<std::string> log;
    engine::ScopedWorldRow row{kLevel, [this](int level, managerScreen& e) {
                                   return std::make_unique<MovingWorld>(level, e, log);
                               }};
};

TEST_F(MoveInHandler, AMoveAskedForDuringTheFirstSetUpFollowsIt) {
    // The first view is built before the engine is on the display, where a move has no
    // fade to wait for.
    fixture.base().makeProgress("level_pos2", kLeaving);
    fixture.base().openScreenNow("manager");
    fixture.wait(0.5);

    EXPECT_EQ(engine().currentPos, kArrival);
    const std::vector<std::string> expected = {"made 51 d1 attached", "made 52 d1 attached"};
    EXPECT_EQ(log, expected);
}

} // namespace
