/*
 * Ties the delayed work of a view to the time its world is attached. `later`, `tween` and
 * `tweenFrom` hand the tween engine the `attached_` token as owner and wrap the callback in
 * `asWorldCall`. `remove` ends both at once: it clears `thisWorld`, which the helpers check first,
 * and releases the token that pending steps depend on.
 */
#include "World.h"

#include "core/BaseClass.h"
#include "managerScreen.h"
#include "objectClass.h"
#include "platform/Trace.h"

namespace engine {

World::World(int level, managerScreen& engine, platform::ClipPtr clip)
    : levelNum(level), thisWorld(&engine), objects(std::make_unique<objectClass>(engine)),
      clip_(clip ? std::move(clip) : platform::Clip::make("wereld")) {}

World::~World() = default;

void World::createWereld(int position, ItemArray&) {
    currentPos = position;
}

void World::remove() {
    // From here new requests return 0 and `clickedOn` answers false; the reset below drops what is
    // already scheduled.
    thisWorld = nullptr;
    attached_.reset();
}

bool World::clickedOn(const platform::Clip* part) const {
    if (!part || !thisWorld) {
        platform::trace("NO ITEM TO CLICK");
        return false;
    }
    return part->hitTest(thisWorld->mouse());
}

std::function<void()> World::asWorldCall(std::function<void()> step) const {
    // An empty step stays empty, so a tween without a completion does not gain a wrapper that
    // would call nothing.
    if (!step || !thisWorld) return step;
    return [&engine = *thisWorld, step = std::move(step)] {
        // The guard must be a named local: it has to live until `step` returns, so that a move
        // requested inside waits.
        const managerScreen::WorldCall call(engine);
        step();
    };
}

platform::TweenOptions World::bound(platform::TweenOptions options) const {
    // This replaces an owner the caller may have set.
    options.owner = attached_;
    options.onComplete = asWorldCall(std::move(options.onComplete));
    return options;
}

platform::TweenId World::later(double delay, std::function<void()> step) {
    if (!thisWorld) return 0;
    return thisWorld->main.runtime.tweens.delayedCall(delay, asWorldCall(std::move(step)),
                                                      attached_);
}

platform::TweenId World::tween(const platform::ClipPtr& part, double duration,
                               std::initializer_list<platform::PropValue> to,
                               platform::TweenOptions options) {
    if (!thisWorld || !part) return 0;
    return thisWorld->main.runtime.tweens.to(part, duration, to, bound(std::move(options)));
}

platform::TweenId World::tweenFrom(const platform::ClipPtr& part, double duration,
                                   std::initializer_list<platform::PropValue> from,
                                   platform::TweenOptions options) {
    if (!thisWorld || !part) return 0;
    return thisWorld->main.runtime.tweens.from(part, duration, from, bound(std::move(options)));
}

} // namespace engine
