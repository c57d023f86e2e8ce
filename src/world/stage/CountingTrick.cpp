// The counting trick (view 22, act 5). Mr Bimlow lifts his hat and, at a tap on his
// other arm, a hand comes up from under the stage showing a number. The player swings
// his wand that many times; a second after the last swing the count is checked. A
// right count moves the hand on to the next number, a wrong one only starts the count
// again; five swings for the five win.
#include "CountingTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "TrickOpening.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <cmath>

namespace engine::stage {

namespace {

using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kFrameKey = "tellen_frame"; // the trick's stored frame
constexpr const char* kNumberKey = "tellen_stap"; // the number the hand shows
constexpr int kHatLifted = 2;
constexpr int kCounting = 3;
constexpr int kLastNumber = 5;
constexpr double kHandFrom = 450; // the hand comes up from under the stage
constexpr double kCountDelay = 1; // seconds after the last swing
constexpr double kAtRest = 0.01;  // degrees

int storedOrFirst(const UnitEngine& engine, const char* key) {
    const int stored = engine.getStatus(key);
    return stored > 0 ? stored : 1;
}

} // namespace

void CountingTrick::makeTellen(const WorldItem& object) {
    if (!object) return;
    object->gotoAndStop(storedOrFirst(engine(), kFrameKey));
    if (platform::Clip* hand = object->child("hand"))
        hand->gotoAndStop(storedOrFirst(engine(), kNumberKey));
}

void CountingTrick::clickTellen(const WorldItem& object, int, bool release) {
    if (!object || !release) return;
    platform::Clip& trick = *object;
    const int frame = trick.currentFrame();
    const ClipPtr wand = trick.childPtr("arm1");
    if (wand && !wandRest_) wandRest_ = wand->rotation;

    if (const platform::Clip* hat = trick.child("hoed"); hat && world.clickedOn(hat)) {
        liftHat(object);
    } else if (const platform::Clip* arm = trick.child("arm2");
               frame == kHatLifted && arm && world.clickedOn(arm)) {
        showHand(object);
    } else if (frame >= kCounting && wand && world.clickedOn(wand.get()) &&
               std::abs(wand->rotation - *wandRest_) < kAtRest) {
        swingWand(object, wand);
    }
}

void CountingTrick::liftHat(const WorldItem& object) {
    engine().sounds().playSound("Woosh5", 0.8);
    showFrame(world, object, kHatLifted, kFrameKey);
    if (const ClipPtr arm = object->childPtr("arm2")) {
        if (!hatArmRest_) hatArmRest_ = arm->rotation;
        world.tweenFrom(arm, 0.7, {{Prop::Rotation, -30}}, timing(0, Ease::BackOut));
        if (const ClipPtr hat = arm->childPtr("hoed"))
            world.tweenFrom(hat, 0.7, {{Prop::Rotation, -30}}, timing(0, Ease::BackOut));
    }
}

void CountingTrick::showHand(const WorldItem& object) {
    engine().sounds().playSound("Woosh6", 0.8);
    showFrame(world, object, kCounting, kFrameKey);
    nod(object->childPtr("arm2"));
    if (const ClipPtr hand = object->childPtr("hand"))
        world.tweenFrom(hand, 0.3, {{Prop::Y, kHandFrom}}, timing(0.4));
}

// The arm with the hat swings to 5 degrees and back: "here comes the number".
void CountingTrick::nod(const ClipPtr& arm) {
    if (!arm) return;
    if (!hatArmRest_) hatArmRest_ = arm->rotation;
    world.tween(arm, 0.2, {{Prop::Rotation, 5}}, then([this, arm, rest = *hatArmRest_] {
                    world.tween(arm, 0.2, {{Prop::Rotation, rest}});
                }));
}

void CountingTrick::swingWand(const WorldItem& object, const ClipPtr& arm) {
    const double rest = *wandRest_;
    world.tween(arm, 0.1, {{Prop::Rotation, 5}}, timing(0, Ease::BackIn, [this, arm, rest] {
                    world.tween(arm, 0.1, {{Prop::Rotation, rest}}, timing(0, Ease::BackIn));
                }));
    if (const ClipPtr tip = arm->childPtr("binnen")) {
        const double tipRest = tip->rotation;
        world.tween(tip, 0.1, {{Prop::Rotation, 8}}, timing(0, Ease::BackIn, [this, tip, tipRest] {
                        world.tween(tip, 0.1, {{Prop::Rotation, tipRest}}, timing(0, Ease::BackIn));
                    }));
    }
    engine().sounds().playSound(anyOf(world, "Wand_Swish", 3), 0.9);
    engine().tweens().kill(pendingCount_);
    ++swings_;
    pendingCount_ = world.later(kCountDelay, [this, object] { checkCount(object); });
}

void CountingTrick::checkCount(const WorldItem& object) {
    platform::Clip* hand = object->child("hand");
    const int shown = hand ? hand->currentFrame() : 1;
    const int counted = swings_;
    swings_ = 0;
    if (counted != shown) return; // a wrong count only starts the count again
    if (shown >= kLastNumber) {
        winNow(world);
        engine().sounds().playSound("Trick_Complete_Jingle3", 0.8);
        return;
    }
    nextNumber(object, *hand);
}

void CountingTrick::nextNumber(const WorldItem& object, platform::Clip& hand) {
    engine().sounds().playSound("Drumroll_FinishShort", 0.8);
    hand.gotoAndStop(hand.currentFrame() + 1);
    engine().makeStatus(kNumberKey, hand.currentFrame());
    if (const ClipPtr shown = object->childPtr("hand"))
        world.tweenFrom(shown, 0.3, {{Prop::Y, kHandFrom}}, timing(0.2));
    nod(object->childPtr("arm2"));
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::stage::CountingTrick>() {
    using namespace words;
    using Unit = stage::CountingTrick;
    static constexpr TapRow taps[] = {{22, ANY, R, always, CLICK(clickTellen)}};
    static constexpr ObjectRow setUp[] = {{22, 1, MAKE(makeTellen)}};
    static constexpr MiniatureRow miniatures[] = {{"tellen", 22}};
    static constexpr StatusReset resets[] = {
        {stage::kFrameKey},
        {stage::kNumberKey},
    };
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
