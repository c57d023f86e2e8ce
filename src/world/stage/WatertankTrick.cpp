// The water tank (view 36, act 19): Mr Bimlow hangs chained in the tank, holding his
// breath. The first tap lets thirty-one keys into the water; the player drags the three
// that fit onto his three locks (s19 on lock 1, s3 on lock 2, s13 on lock 3), and two
// more taps on each lock drop the lock and then the chain. Free of all three, he jumps
// out.
#include "WatertankTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <cmath>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kKeysOutKey = "sleutels_water";
constexpr const char* kOutKey = "bimlow_out_water";
constexpr int kPodiumView = 10;
constexpr double kAboveTheTank = -700; // where he hangs on the podium until lowered

// The keys that fit, by lock: lock N takes the key of shape N + 1.
constexpr std::array<const char*, WatertankTrick::kLocks> kFittingKeys = {"s19", "s3", "s13"};

// A lock's states, stored under "ketting" + N; its frames are the same numbers (1 locked).
constexpr int kLocked = 0;
constexpr int kKeyIn = 2;
constexpr int kLockFallen = 3;
constexpr int kChainFallen = 4;

// Keys are dragged within the water.
constexpr double kKeyMinX = 40, kKeyMaxX = 400, kKeyMinY = 245, kKeyMaxY = 720;

std::string lockName(int n) {
    return "ketting" + std::to_string(n + 1);
}

platform::Clip* bimlowOf(const platform::Clip& trick) {
    return trick.child("bimlow");
}

platform::Clip* lockOf(const platform::Clip& trick, int n) {
    platform::Clip* bimlow = bimlowOf(trick);
    return bimlow ? bimlow->child(lockName(n)) : nullptr;
}

} // namespace

void WatertankTrick::makeWatertank(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    platform::Clip& trick = *object;
    platform::Random& random = engine.random();
    if (platform::ClipPtr bimlow = trick.childPtr("bimlow")) {
        sway(bimlow);
        if (engine.getStatus(keys::kInWater) == 0) {
            bimlow->y = kAboveTheTank;
        } else if (engine.getStatus(kOutKey) != 0) {
            bimlow->gotoAndStop(2);
            trick.gotoAndStop(2);
        } else if (world.currentPos != kPodiumView) {
            engine.sounds().playRadio("MrBimlow_HoldingBreath", 0.9);
        }
    }
    for (int n = 0; n < kLocks; ++n) {
        platform::Clip* lock = lockOf(trick, n);
        if (!lock) continue;
        lockRest_[static_cast<std::size_t>(n)] = lock->rotation;
        const int state = engine.getStatus(lockName(n));
        lock->gotoAndStop(state == kLocked ? 1 : state);
        if (state != kLocked)
            if (platform::Clip* key = trick.child(kFittingKeys[static_cast<std::size_t>(n)]))
                key->visible = false;
    }
    const bool keysAway = engine.getStatus(kKeysOutKey) == 0 || engine.getStatus(kOutKey) != 0;
    for (int n = 0; n < kKeys; ++n) {
        platform::ClipPtr key = trick.childPtr("s" + std::to_string(n));
        if (!key) continue;
        if (keysAway) key->visible = false;
        double rotation = random.range(-20, 20);
        if (random.between(0, 1) == 1) rotation += 180;
        key->rotation = rotation;
        keyRest_[static_cast<std::size_t>(n)] = {{key->x, key->y}, rotation};
        drift(key, n);
    }
}

void WatertankTrick::clickWatertank(const WorldItem& object, int, bool release) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    platform::Clip& trick = *object;
    if (engine.getStatus(kKeysOutKey) == 0) {
        releaseKeys(object);
        return;
    }
    platform::Clip* dragged = draggedKey(trick);
    if (release) {
        for (int n = 0; n < kLocks; ++n)
            if (tapLock(object, n, dragged)) break;
        if (dragged) {
            const Rest& rest =
                keyRest_[static_cast<std::size_t>(std::stoi(dragged->name.substr(1)))];
            world.tween(dragged->shared_from_this(), 0.3,
                        {{Prop::X, rest.at.x}, {Prop::Y, rest.at.y}});
        }
        return;
    }
    for (int n = 0; n < kKeys; ++n) {
        platform::ClipPtr key = trick.childPtr("s" + std::to_string(n));
        if (!key || !key->visible || !world.clickedOn(key.get())) continue;
        if (std::lround(key->x) != std::lround(keyRest_[static_cast<std::size_t>(n)].at.x))
            continue;
        engine.makeDragThing(key, kKeyMinX, kKeyMaxX, kKeyMinY, kKeyMaxY);
        return;
    }
}

// He sways on his chains, from one side to the other, for as long as the view is shown.
void WatertankTrick::sway(const platform::ClipPtr& bimlow) {
    const double to = bimlow->rotation <= 0 ? 2 : -2;
    world.tween(bimlow, 3, {{Prop::Rotation, to}},
                then([this, bimlow] { sway(bimlow); }, Ease::QuadInOut));
}

// A key turns a little in the water, now this way, now that.
void WatertankTrick::drift(const platform::ClipPtr& key, int n) {
    platform::Random& random = engine().random();
    const double rest = keyRest_[static_cast<std::size_t>(n)].rotation;
    double target = rest + random.range(-20, 20);
    if (std::abs(target - key->rotation) > 100) target = key->rotation;
    world.tween(key, random.range(2, 4), {{Prop::Rotation, target}},
                then([this, key, n] { drift(key, n); }, Ease::QuadInOut));
}

// The first tap in the view: the keys swirl out from Mr Bimlow into the water.
void WatertankTrick::releaseKeys(const WorldItem& object) {
    engine().makeStatus(kKeysOutKey);
    platform::Random& random = engine().random();
    const platform::Clip* bimlow = bimlowOf(*object);
    for (int n = 0; n < kKeys; ++n) {
        platform::ClipPtr key = object->childPtr("s" + std::to_string(n));
        if (!key) continue;
        const Rest& rest = keyRest_[static_cast<std::size_t>(n)];
        key->visible = true;
        key->x = bimlow ? bimlow->x : rest.at.x;
        key->y = bimlow ? bimlow->y : rest.at.y;
        world.tween(key, random.range(1, 2), {{Prop::X, rest.at.x}, {Prop::Y, rest.at.y}},
                    timing(random.range(1, 2)));
    }
}

// A release on lock N: a fitting key goes in, then the lock drops, then the chain; any
// other release makes it wiggle. False when the release is not on the lock.
bool WatertankTrick::tapLock(const WorldItem& object, int n, platform::Clip* dragged) {
    platform::Clip* bimlow = bimlowOf(*object);
    platform::Clip* lock = lockOf(*object, n);
    if (!bimlow || !lock || !world.clickedOn(lock)) return false;
    UnitEngine& engine = this->engine();
    const std::string key = lockName(n);
    const int fitting = n + 2; // the key shape that opens lock N
    if (dragged && dragged->currentFrame() == fitting && lock->currentFrame() == 1) {
        lock->gotoAndStop(kKeyIn);
        dragged->visible = false;
        engine.sounds().playSound("Key_Insert", 0.8);
        engine.makeStatus(key, kKeyIn);
    } else if (lock->currentFrame() == kKeyIn) {
        lock->gotoAndStop(kLockFallen);
        engine.makeStatus(key, kLockFallen);
        dropPart(*lock, *bimlow, "slot");
    } else if (lock->currentFrame() == kLockFallen) {
        lock->gotoAndStop(kChainFallen);
        engine.makeStatus(key, kChainFallen);
        dropPart(*lock, *bimlow, "ketting");
    } else if (lock->rotation == lockRest_[static_cast<std::size_t>(n)]) {
        wiggle(lock->shared_from_this(), n);
    }
    checkFree(object);
    return true;
}

void WatertankTrick::dropPart(platform::Clip& lock, platform::Clip& bimlow, const char* part) {
    engine().sounds().playSound(anyOf(world, "Woosh", 10), 0.7);
    if (platform::ClipPtr falling = lock.childPtr(part)) {
        falling->visible = true;
        world.tween(falling, 3, {{Prop::Rotation, 100}, {Prop::Y, 500}}, timing(0, Ease::QuadIn));
    }
    bimlow.bringToFront(&lock);
}

void WatertankTrick::wiggle(const platform::ClipPtr& lock, int n) {
    platform::TweenOptions back = timing(0, Ease::QuadInOut);
    back.yoyo = true;
    back.repeat = 5; // three times there and back
    world.tween(lock, 0.2, {{Prop::Rotation, lockRest_[static_cast<std::size_t>(n)] + 3}}, back);
}

void WatertankTrick::checkFree(const WorldItem& object) {
    if (engine().getStatus(kOutKey) != 0) return; // free already: he is on his way out
    for (int n = 0; n < kLocks; ++n) {
        platform::Clip* lock = lockOf(*object, n);
        if (!lock || lock->currentFrame() < kChainFallen) return;
    }
    UnitEngine& engine = this->engine();
    engine.makeStatus(kOutKey);
    engine.makeStatus(keys::kWin);
    engine.sounds().playSound("MrBimlow_JumpsOut", 0.8, 1);
    engine.sounds().playSound("Trick_Complete_Jingle1", 0.8);
    world.later(1, [this, object] {
        this->engine().sounds().stopRadio();
        if (platform::Clip* bimlow = bimlowOf(*object)) bimlow->gotoAndStop(2);
        object->gotoAndStop(2);
        winNow(world);
    });
}

platform::Clip* WatertankTrick::draggedKey(const platform::Clip& trick) const {
    const DragControl& drag = engine().drag();
    platform::Clip* part = drag.dragging() ? drag.dragPart() : nullptr;
    if (!part || part->parent() != &trick || part->name.size() < 2 || part->name[0] != 's')
        return nullptr;
    return part;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::stage::WatertankTrick>() {
    using namespace words;
    using Unit = stage::WatertankTrick;
    static constexpr TapRow taps[] = {{36, 1, PR, always, CLICK(clickWatertank)}};
    static constexpr ObjectRow setUp[] = {{36, 1, MAKE(makeWatertank)}};
    static constexpr MiniatureRow miniatures[] = {{"watertank", 36}};
    static constexpr StatusReset resets[] = {
        {keys::kInWater},
        {stage::kOutKey},
        {stage::kKeysOutKey},
        numbered("ketting", 1, 3),
    };
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
