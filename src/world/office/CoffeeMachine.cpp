// The coffee machine (view 52, object 1). The cup (the globe's, or one from a cupboard)
// goes under the spout and a capsule into the top; opening the lever and closing it
// again runs the machine when both are in. Taking the cup gives the coffee, or the empty
// cup back when no coffee was made.
#include "CoffeeMachine.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine::office {

namespace {

using platform::Prop;

// Item numbers: selectedNum is compared with the cup and the capsule, and setInventory receives
// the cup or the coffee.
constexpr int kEmptyCup = 2;
constexpr int kCoffee = 3;
constexpr int kCapsule = 4;

constexpr const char* kCupKey = "cup_placed";
constexpr const char* kCapsuleKey = "capsule_placed";
constexpr const char* kOpenKey = "koffie_open";
constexpr const char* kMadeKey = "koffie_gezet";

constexpr double kSpring = 0.7;
constexpr double kPour = 0.7;

} // namespace

// Rebuilds the machine from the stored statuses, so a cup or capsule put in earlier shows again
// and the lever stands as it was left.
void CoffeeMachine::makeKoffie(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    if (const platform::ClipPtr cup = object->childPtr("cup"))
        cup->visible = screen.getStatus(kCupKey) != 0;
    if (const platform::ClipPtr capsule = object->childPtr("capsule"))
        capsule->visible = screen.getStatus(kCapsuleKey) != 0;
    // Zero width is the empty state, from which the pour in clickKoffie grows to 1.
    if (const platform::ClipPtr fill = object->childPtr("koffie")) fill->scaleX = 0;
    // The status counts from 0 and the frames from 1: a shut lever, 0, gives frame 1, and an open
    // one, 1, gives frame 2.
    object->gotoAndStop(screen.getStatus(kOpenKey) + 1);
}

// The item in hand is tested before the parts, so a held cup or capsule goes in whichever part the
// tap lands on. Each branch returns, so one tap does one thing.
void CoffeeMachine::clickKoffie(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    UnitEngine& screen = engine();
    const platform::ClipPtr cup = object->childPtr("cup");
    const auto on = [this, &object](const char* part) {
        const platform::ClipPtr p = object->childPtr(part);
        return p && world.clickedOn(p.get());
    };

    if (selectedNum == kEmptyCup) {
        if (cup) cup->visible = true;
        screen.useItem();
        screen.makeStatus(kCupKey);
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.2);
        return;
    }
    if (selectedNum == kCapsule) {
        if (const platform::ClipPtr capsule = object->childPtr("capsule")) {
            capsule->visible = true;
            world.objects->fallDown(capsule);
        }
        screen.useItem();
        screen.makeStatus(kCapsuleKey);
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.2);
        return;
    }
    // The two levers are the two states of one: hendel1 opens to frame 2 and hendel2 shuts to
    // frame 1. The frame changes first, then the other lever springs from a height of 1.2.
    if (on("hendel1")) {
        object->gotoAndStop(2);
        if (const platform::ClipPtr lever = object->childPtr("hendel2"))
            world.tweenFrom(lever, kSpring, {{Prop::ScaleY, 1.2}});
        screen.makeStatus(kOpenKey);
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.3);
        return;
    }
    if (on("hendel2")) {
        object->gotoAndStop(1);
        if (const platform::ClipPtr lever = object->childPtr("hendel1"))
            world.tweenFrom(lever, kSpring, {{Prop::ScaleY, 1.2}});
        // The run depends on the statuses, not on what is visible. With only one of the two in,
        // the lever still shuts but nothing pours.
        if (screen.getStatus(kCapsuleKey) != 0 && screen.getStatus(kCupKey) != 0) {
            if (const platform::ClipPtr fill = object->childPtr("koffie"))
                world.tween(fill, kPour, {{Prop::ScaleX, 1}});
            // Set as the pour starts, not when its 0.7 seconds are over, so a cup taken halfway
            // already counts as coffee.
            screen.makeStatus(kMadeKey);
            engine().sounds().playRadio("CoffeeMachine_Run", 0.5);
        }
        screen.makeStatus(kOpenKey, 0);
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.3);
        return;
    }
    if (visible(cup) && screen.getStatus(kCupKey) != 0 && world.clickedOn(cup.get())) {
        cup->visible = false;
        screen.makeStatus(kCupKey, 0);
        // Read when the cup is taken: item 3 if a run has been recorded, otherwise item 2, the
        // empty cup, comes back.
        screen.setInventory(screen.getStatus(kMadeKey) != 0 ? kCoffee : kEmptyCup);
        if (const platform::ClipPtr fill = object->childPtr("koffie")) fill->scaleX = 0;
        engine().sounds().stopRadio();
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::CoffeeMachine>() {
    using namespace words;
    using Unit = office::CoffeeMachine;
    static constexpr TapRow taps[] = {{52, 1, R, always, CLICK(clickKoffie)}};
    static constexpr ObjectRow setUp[] = {{52, 1, MAKE(makeKoffie)}};
    // These are the part names clickKoffie tests with clickedOn; a part renamed there has to be
    // renamed here too.
    static constexpr TapPart tapParts[] = {{52, 1, 0, 0, "hendel1 hendel2 cup"}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .tapParts = tapParts};
    return unit;
}
// clang-format on
