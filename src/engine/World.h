#pragma once

#include "UnitEngine.h"
#include "WorldItem.h"
#include "platform/Clip.h"
#include "platform/Tweens.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class managerScreen;
class objectClass;

// What the room engine requires of a world object: one per view, built on the level's
// world clip, with one frame per position. The engine builds it, hands it the view's
// objects, every delivered tap and every frame, and removes it when the view is left.
//
// Handlers never keep a view's state across a move (the world is rebuilt each time);
// what must last goes through the engine into the stores. Delayed steps are written
// with `later` and `tween`, which are dropped once the world has been removed, so a
// step scheduled in a view the player has left never runs.
class World {
public:
    World(int levelNum, managerScreen& engine, platform::ClipPtr clip);
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The level's world clip; its frame is the position shown.
    const platform::ClipPtr& clip() const { return clip_; }

    virtual void createWereld(int position, ItemArray& objects);
    // Sets one object of the new view up from the stores.
    virtual void makeItem(const WorldItem& object, int position) = 0;
    // A delivered press (`release` false) or release on an object.
    virtual void hitItem(int position, const WorldItem& object, bool release, int selectedNum) = 0;
    // Every frame while the view is shown.
    virtual void update() = 0;
    // Keyboard text for the view (whole characters in UTF-8), and Backspace; a view that
    // takes no text ignores both.
    virtual void typeText(std::string_view /*text*/) {}
    virtual void eraseText() {}
    // The view is left: every delayed step of the world is dropped from now on.
    virtual void remove();

    // True while the world is the engine's current view.
    bool attached() const { return roomEngine != nullptr; }
    // The engine as puzzle units see it, while the world is shown; null once removed.
    UnitEngine* unitEngine() const { return roomEngine ? unitEngine_.get() : nullptr; }
    // True when the pointer's stage position lies in the part's shape. A missing part
    // answers false and writes "NO ITEM TO CLICK" to the trace.
    bool clickedOn(const platform::Clip* part) const;

    // A delayed step of this view: runs after `delay` seconds unless the view was left.
    platform::TweenId later(double delay, std::function<void()> step);
    // A tween of a part of this view; its completion runs only while the view is shown.
    platform::TweenId tween(const platform::ClipPtr& part, double duration,
                            std::initializer_list<platform::PropValue> to,
                            platform::TweenOptions options = {});
    platform::TweenId tweenFrom(const platform::ClipPtr& part, double duration,
                                std::initializer_list<platform::PropValue> from,
                                platform::TweenOptions options = {});

    const int levelNum;
    managerScreen* roomEngine; // the engine while attached; null once removed
    int currentPos = 0;
    std::unique_ptr<objectClass> objects; // the puzzle toolkit

protected:
    // The options bound to this world: dropped once it is removed, and the completion
    // run as a call into the world (a move it asks for waits until it returns).
    platform::TweenOptions bound(platform::TweenOptions options) const;
    std::function<void()> asWorldCall(std::function<void()> step) const;

private:
    std::unique_ptr<UnitEngine> unitEngine_;
    platform::ClipPtr clip_;
    std::shared_ptr<int> attached_ = std::make_shared<int>(0);
};

// Builds the world of a level ("wereld" + number), or null when the level has none.
std::unique_ptr<World> makeWorld(int levelNum, managerScreen& engine);

using WorldFactory = std::function<std::unique_ptr<World>(int levelNum, managerScreen& engine)>;

// For tests: the level's world is built by `factory` while the guard lives.
class ScopedWorldRow {
public:
    ScopedWorldRow(int levelNum, WorldFactory factory);
    ~ScopedWorldRow();
    ScopedWorldRow(const ScopedWorldRow&) = delete;
    ScopedWorldRow& operator=(const ScopedWorldRow&) = delete;

private:
    int levelNum_;
};

} // namespace engine
