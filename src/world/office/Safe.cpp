// The safe. Only the last four keys pressed count; once they are the combination, the
// next press of the handle turns it all the way and opens the door. Inside lie the
// second USB stick and a hidden card.
#include "Safe.h"

#include "HiddenCards.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <algorithm>
#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Prop;

constexpr const char* kSafe = "kluis";
constexpr int kShut = 1;
constexpr int kOpen = 2;
constexpr int kEmptied = 3;
constexpr int kKeys = 14; // k0 to k13
constexpr int kSecondStick = 46;
constexpr int kSafeCard = 18;
constexpr double kHandleOpen = 100;
constexpr double kHandleStuck = 5;

} // namespace

void setUpSafeFront(const UnitEngine& engine, Clip& safe) {
    const int frame = engine.getStatus(kSafe);
    safe.gotoAndStop(frame > 0 ? frame : kShut);
}

void Safe::makeKluis(const WorldItem& object) {
    if (!object) return;
    setUpSafeFront(engine(), *object);
    pressed_.clear();
    for (int n = 0; n < kKeys; ++n)
        if (Clip* key = object->child("k" + std::to_string(n))) key->stop();
    world.unit<HiddenCards>().makeAchievementCard(object, kSafeCard);
}

void Safe::clickKluis(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (!release) pressKey(object);
    if (object->currentFrame() == kOpen && world.clickedOn(object->child("stick"))) {
        takeStick(object);
        return;
    }
    if (release) {
        if (const ClipPtr key = keyDown_.lock()) key->gotoAndStop(1);
        keyDown_.reset();
    }
    turnHandle(object, release);
    if (!release) return;
    entered_ = pressed_.size() == kCombination.size() &&
               std::equal(pressed_.begin(), pressed_.end(), kCombination.begin());
    world.unit<HiddenCards>().clickAchievementCard(object);
}

void Safe::pressKey(const WorldItem& object) {
    for (int n = 0; n < kKeys; ++n) {
        const ClipPtr key = object->childPtr("k" + std::to_string(n));
        if (!key || !world.clickedOn(key.get())) continue;
        key->gotoAndStop(2);
        keyDown_ = key;
        pressed_.push_back(n);
        if (pressed_.size() > kCombination.size()) pressed_.pop_front();
        engine().sounds().playSound(anyOf(engine().random(), "Key_Press", 5), 0.5);
        return;
    }
}

// The handle turns all the way once the combination is in, else only a little.
void Safe::turnHandle(const WorldItem& object, bool release) {
    const ClipPtr handle = object->childPtr("knop");
    if (!handle) return;
    if (!release) {
        if (!world.clickedOn(handle.get())) return;
        handleTurned_ = true;
        world.tween(handle, 0.3, {{Prop::Rotation, entered_ ? kHandleOpen : kHandleStuck}});
        return;
    }
    if (!handleTurned_) return;
    handleTurned_ = false;
    if (entered_) {
        engine().makeStatus(kSafe, kOpen);
        makeKluis(object);
        engine().sounds().playSound("Key_Turn", 0.8);
        return;
    }
    world.tween(handle, 0.3, {{Prop::Rotation, 0}});
    engine().sounds().playSound("Woosh1", 0.3);
}

void Safe::takeStick(const WorldItem& object) {
    UnitEngine& e = engine();
    e.makeStatus(kSafe, kEmptied);
    e.setInventory(kSecondStick);
    makeKluis(object);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Safe>() {
    using namespace words;
    using Unit = office::Safe;
    static constexpr TapRow taps[] = {{84, 1, PR, always, CLICK(clickKluis)}};
    static constexpr ObjectRow setUp[] = {{84, 1, MAKE(makeKluis)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
