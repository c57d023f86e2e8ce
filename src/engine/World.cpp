/*
 * Holds what a view's world needs whatever its level: its tie to the engine and its delayed steps.
 * Steps and tweens are scheduled with the `attached_` token as owner and wrapped to run as a call
 * into the world. Removing the world clears the engine pointer and the token together, so later
 * requests are refused and pending ones dropped.
 */
#include "World.h"

#include "core/BaseClass.h"
#include "managerScreen.h"
#include "objectClass.h"
#include "platform/Trace.h"

namespace engine {

World::World(int level, managerScreen& engine, platform::ClipPtr clip)
    : levelNum(level), roomEngine(&engine), objects(std::make_unique<objectClass>(engine)),
      unitEngine_(std::make_unique<UnitEngine>(engine)),
      clip_(clip ? std::move(clip) : platform::Clip::make("wereld")) {}

// Defined here, where objectClass is complete, because unique_ptr needs the full type to delete
// it.
World::~World() = default;

void World::createWereld(int position, ItemArray&) {
    currentPos = position;
}

void World::remove() {
    roomEngine = nullptr;
    attached_.reset();
}

bool World::clickedOn(const platform::Clip* part) const {
    if (!part || !roomEngine) {
        platform::trace("NO ITEM TO CLICK");
        return false;
    }
    return part->hitTest(roomEngine->mouse());
}

// An empty step is returned as it is, since a wrapper around it would look callable and throw when
// run. The engine is captured rather than `this`, so a step that removes the world leaves the
// guard its engine.
std::function<void()> World::asWorldCall(std::function<void()> step) const {
    if (!step || !roomEngine) return step;
    return [&engine = *roomEngine, step = std::move(step)] {
        const managerScreen::WorldCall call(engine);
        step();
    };
}

// An owner set by the caller is overwritten; the other options stay as given.
platform::TweenOptions World::bound(platform::TweenOptions options) const {
    options.owner = attached_;
    options.onComplete = asWorldCall(std::move(options.onComplete));
    return options;
}

// Returns 0 when the world is removed and nothing was scheduled.
platform::TweenId World::later(double delay, std::function<void()> step) {
    if (!roomEngine) return 0;
    return roomEngine->main.runtime.tweens.delayedCall(delay, asWorldCall(std::move(step)),
                                                       attached_);
}

platform::TweenId World::tween(const platform::ClipPtr& part, double duration,
                               std::initializer_list<platform::PropValue> to,
                               platform::TweenOptions options) {
    if (!roomEngine || !part) return 0;
    return roomEngine->main.runtime.tweens.to(part, duration, to, bound(std::move(options)));
}

platform::TweenId World::tweenFrom(const platform::ClipPtr& part, double duration,
                                   std::initializer_list<platform::PropValue> from,
                                   platform::TweenOptions options) {
    if (!roomEngine || !part) return 0;
    return roomEngine->main.runtime.tweens.from(part, duration, from, bound(std::move(options)));
}

} // namespace engine
