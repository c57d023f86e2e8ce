#pragma once

// The room engine of a started game on a small level of the tests' own, with the sound
// service bound, for the inventory, the balloons and hints, and the toolkit.
#include "core/BaseClass.h"
#include "engine/Balloons.h"
#include "engine/Inventory.h"
#include "engine/World.h"
#include "engine/managerScreen.h"
#include "engine/objectClass.h"
#include "platform/Trace.h"
#include "services/Sounds.h"
#include "support/GameFixture.h"
#include "support/TestObjects.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace inventory_test {

using engine::managerScreen;
using engine::WorldItem;
using platform::Clip;
using platform::ClipPtr;
using platform::Point;

using testing_support::testObject;

// Every view shows two objects: d1 takes the item `accepts` on a release, d2 takes
// nothing. Each delivered tap is written down as "press dN item" or "release dN item".
class ItemWorld : public engine::World {
public:
    ItemWorld(int level, managerScreen& engine, std::vector<std::string>& log, int& accepts)
        : World(level, engine, makeClip()), log_(log), accepts_(accepts) {}

    static ClipPtr makeClip() {
        ClipPtr world = Clip::make("wereld");
        world->addChild(testObject("d1", -200, 0, 80));
        world->addChild(testObject("d2", 0, 0, 80));
        return world;
    }

    void makeItem(const WorldItem&, int) override {}
    void hitItem(int, const WorldItem& object, bool release, int selected) override {
        log_.push_back(std::string(release ? "release d" : "press d") + std::to_string(object.num) +
                       " " + std::to_string(selected));
        if (release && object.num == 1 && selected == accepts_ && roomEngine) roomEngine->useItem();
    }
    void update() override {}

private:
    std::vector<std::string>& log_;
    int& accepts_;
};

// The game on the engine at a wall (the inventory shown), level `level`.
class Room : public ::testing::Test {
protected:
    static constexpr int kLevel = 2;

    void SetUp() override { start(); }
    services::Sounds& sounds() { return game.soundService; }
    services::Language& language() { return game.languageService; }
    void TearDown() override {
        game.app.reset();
        sounds().unbind();
        platform::setTraceEcho(true);
    }

    void start(int level = kLevel, int position = 1) {
        platform::setTraceEcho(false);
        platform::clearTrace();
        game.start();
        bindSounds();
        openAt(level, position);
    }

    // Ends the program and starts it again on the same (saved) files.
    void restart(int level = kLevel, int position = 1) {
        sounds().unbind();
        game.restart();
        bindSounds();
        openAt(level, position);
    }

    void bindSounds() {
        sounds().bind(game.runtime);
        sounds().loadLibrary(soundFolder());
    }
    // Where the sound service finds its cues (a test may use a folder of its own).
    virtual std::string soundFolder() const { return BIMLOW_ASSET_DIR; }

    void openAt(int level, int position) {
        base().makeProgress("level", level);
        base().makeProgress("level_pos" + std::to_string(level), position);
        base().openScreenNow("manager");
        game.wait(0.5);
        log.clear();
    }

    // A new engine screen, built from the stores as the pause menu's return builds it.
    void reopen() {
        base().openScreenNow("manager");
        game.wait(0.5);
        log.clear();
    }

    core::BaseClass& base() { return game.base(); }
    managerScreen& engine() { return *static_cast<managerScreen*>(base().runningScreen.get()); }
    engine::Inventory& inventory() { return *engine().inventory; }
    engine::World& world() { return *engine().world(); }
    engine::objectClass& objects() { return *world().objects; }

    // The stage point over an inventory slot, and over an object of the view.
    Point slot(int r) { return inventory().slotClip(r)->localToGlobal({0, 0}); }
    Point over(int object) { return engine().item(object)->localToGlobal({0, 0}); }

    void press(Point p) { game.send(platform::InputEvent::Type::PointerDown, p); }
    void release(Point p) { game.send(platform::InputEvent::Type::PointerUp, p); }
    void tap(Point p) {
        game.tap(p);
        game.steps(1);
    }
    // Presses at `from`, moves to `to` over `frames` steps and releases there.
    void drag(Point from, Point to, int frames = 30) {
        press(from);
        for (int i = 1; i <= frames; ++i) {
            double f = static_cast<double>(i) / frames;
            game.send(platform::InputEvent::Type::PointerMove,
                      {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            game.steps(1);
        }
        release(to);
    }

    // How many cues played since the start begin with `prefix`.
    int played(const std::string& prefix) {
        int n = 0;
        for (const std::string& cue : sounds().cuesPlayed())
            n += cue.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    std::vector<int> slots(int upTo = 6) {
        std::vector<int> held;
        for (int r = 1; r <= upTo; ++r)
            held.push_back(inventory().itemIn(r));
        return held;
    }

    testing_support::GameFixture game;
    std::vector<std::string> log;
    int accepts = -2;
    engine::ScopedWorldRow row{kLevel, [this](int level, managerScreen& e) {
                                   return std::make_unique<ItemWorld>(level, e, log, accepts);
                               }};
    // Level 1 too, for what only the game's own level does (the inventory hint).
    engine::ScopedWorldRow levelOne{1, [this](int level, managerScreen& e) {
                                        return std::make_unique<ItemWorld>(level, e, log, accepts);
                                    }};
};

} // namespace inventory_test
