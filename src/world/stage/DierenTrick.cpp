// The animals trick (view 44, act 15): six heads hide in the holes of a cabinet, one
// animal per hole. Things drop onto a tray one by one, thing 1 first, and each must be
// fed to its own animal's hole (thing N into hole N). A tap on a hole plays the call of
// the animal inside; a wrong feed starts the order again at thing 1 and every head
// peeks out once, more slowly the more often the player has missed. After the whole
// game, the cat's fish fed to Mr Bimlow's hole makes him hold out a hidden card.
#include "DierenTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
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

constexpr const char* kStepKey = "dieren_step";      // things fed in order so far
constexpr const char* kMissesKey = "dieren_beurten"; // wrong feeds so far
constexpr int kThings = 6;

// The animal in each hole: its call, played at this volume when its hole is tapped.
struct Animal {
    const char* call;
    double tapVolume;
};
constexpr Animal kAnimals[] = {
    {"", 0},                 // there is no hole 0
    {"PopUp_Bimlow", 0.8},   // 1 Mr Bimlow
    {"PopUp_Dog", 0.7},      // 2
    {"PopUp_Cat", 0.8},      // 3
    {"PopUp_Monkey", 0.8},   // 4
    {"PopUp_Squirrel", 0.8}, // 5
    {"PopUp_Cow", 0.8},      // 6
};
constexpr int kAnimalCount = static_cast<int>(std::size(kAnimals)) - 1;
constexpr double kPeekVolume = 0.3;

constexpr double kHidden = 200;      // a head this far below its rest is inside its hole
constexpr double kSquashScale = 0.8; // a tapped hole squashes to this height
constexpr double kSquashDrop = 15;   // and its opening sinks this far
constexpr double kTakeDistance = 35;
constexpr double kFeedSeconds = 0.7;
constexpr double kWinDelay = 2;

// The hidden card: Mr Bimlow's head with his hand out, and the cat's thing.
constexpr int kBimlowHole = 1;
constexpr int kCardThing = 3;
constexpr int kCardHead = 10;
constexpr int kHandWithCard = 1;
constexpr int kHandEmpty = 2;
constexpr int kCardAchievement = 13;

platform::ClipPtr holeOf(const platform::Clip& trick, int number) {
    return trick.childPtr("h" + std::to_string(number));
}

platform::ClipPtr headOf(const platform::Clip& hole) {
    return hole.childPtr("hoofd");
}

// The head in hole `number`, or null where the art has no such hole or head.
platform::ClipPtr headIn(const platform::Clip& trick, int number) {
    const platform::ClipPtr hole = holeOf(trick, number);
    return hole ? headOf(*hole) : nullptr;
}

void hideShadow(const platform::Clip& part) {
    if (platform::Clip* shadow = part.child("schaduw")) shadow->alpha = 0;
}

const char* callOf(int hole) {
    return hole >= 1 && hole <= kAnimalCount ? kAnimals[hole].call : nullptr;
}

std::string achievementKey(int number) {
    return keys::kAchievementUnlocked + std::to_string(number);
}

} // namespace

double DierenTrick::peekSeconds(int wrongFeedsBefore) {
    if (wrongFeedsBefore > 20) return 1;
    if (wrongFeedsBefore > 10) return 0.7;
    return 0.5;
}

void DierenTrick::makeDieren(const WorldItem& object) {
    if (!object) return;
    platform::Clip& trick = *object;
    const bool onPodium = world.currentPos <= kPodium;
    const bool solved = engine().getStatus(keys::kWin) != 0;

    if (platform::ClipPtr thing = trick.childPtr("ding")) {
        if (!thingRest_) thingRest_ = platform::Point{thing->x, thing->y};
        if (onPodium || solved) {
            thing->visible = false;
        } else {
            thing->gotoAndStop(engine().getStatus(kStepKey) + 1);
            world.objects->fallDown(thing);
        }
    }

    // The podium sets its miniature up twice; the places are those of the art.
    const bool firstSetUp = !restsTaken_;
    restsTaken_ = true;
    for (int n = 0; n < kHoleSlots; ++n) {
        platform::ClipPtr hole = holeOf(trick, n);
        if (!hole) continue;
        Hole& state = holes_[static_cast<std::size_t>(n)];
        hole->stop();
        if (firstSetUp) {
            state.restScaleY = hole->scaleY;
            state.restY = hole->y;
        }
        if (platform::ClipPtr head = headOf(*hole)) {
            head->gotoAndStop(n);
            if (firstSetUp) state.headY = head->y;
            head->y = solved ? state.headY : state.headY + kHidden;
        }
        if (platform::Clip* fed = hole->child("ding")) hideShadow(*fed);
    }
}

void DierenTrick::clickDieren(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::Clip& trick = *object;
    if (showingHiddenCard(trick)) {
        if (release && world.clickedOn(trick.child("h1"))) takeHiddenCard(trick);
        return;
    }
    platform::ClipPtr thing = trick.childPtr("ding");
    if (!thing || !thing->visible) return;
    if (!release) {
        if (world.clickedOn(thing.get())) pickUp(thing);
        return;
    }

    const DragControl& drag = engine().drag();
    const bool dragging = drag.dragging() && drag.dragPart() == thing.get();
    for (int n = 0; n < kHoleSlots; ++n) {
        platform::ClipPtr hole = holeOf(trick, n);
        if (!hole) continue;
        if (!dragging) {
            if (!holes_[static_cast<std::size_t>(n)].squashing && world.clickedOn(hole.get()))
                squash(hole, n);
            continue;
        }
        if (std::abs(hole->x - thing->x) < kTakeDistance && hole->y > thing->y) {
            feed(object, hole, n, thing);
            return;
        }
    }
    if (dragging) sendBack(thing);
}

bool DierenTrick::showingHiddenCard(const platform::Clip& trick) const {
    const platform::ClipPtr head = headIn(trick, kBimlowHole);
    const platform::Clip* hand = head ? head->child("hand") : nullptr;
    return head && head->currentFrame() == kCardHead && hand &&
           hand->currentFrame() == kHandWithCard;
}

// Mr Bimlow hands over the card and sinks back into his hole.
void DierenTrick::takeHiddenCard(const platform::Clip& trick) {
    platform::ClipPtr head = headIn(trick, kBimlowHole);
    if (!head) return;
    if (platform::Clip* hand = head->child("hand")) hand->gotoAndStop(kHandEmpty);
    world.tween(head, 0.3, {{Prop::Y, holes_[kBimlowHole].headY + kHidden}}, timing(1));
    engine().makeProgress(achievementKey(kCardAchievement));
    engine().openAchievement(std::to_string(kCardAchievement));
}

void DierenTrick::pickUp(const platform::ClipPtr& thing) {
    engine().makeDragThing(thing, -1000, 1000, -1000, 1000);
    if (platform::ClipPtr shadow = thing->childPtr("schaduw"))
        world.tween(shadow, 0.3, {{Prop::Alpha, 0}});
}

// A tapped hole bounces, squashed about its opening (where its head rests, wherever the
// art puts the hole's origin), and the animal inside calls.
void DierenTrick::squash(const platform::ClipPtr& hole, int number) {
    Hole& state = holes_[static_cast<std::size_t>(number)];
    state.squashing = true;
    const double opening = state.restScaleY * state.headY;
    const double squashedY = state.restY + kSquashDrop + (1 - kSquashScale) * opening;
    world.tweenFrom(hole, 1,
                    {{Prop::ScaleY, state.restScaleY * kSquashScale}, {Prop::Y, squashedY}},
                    then([&state] { state.squashing = false; }));
    if (const char* call = callOf(number))
        engine().sounds().playSound(call, kAnimals[number].tapVolume);
}

// The hole swallows the thing; then the next one drops onto the tray.
void DierenTrick::feed(const WorldItem& object, const platform::ClipPtr& hole, int number,
                       const platform::ClipPtr& thing) {
    const int thingNumber = thing->currentFrame();
    if (platform::ClipPtr fed = hole->childPtr("ding")) {
        fed->gotoAndStop(thingNumber);
        hideShadow(*fed);
        const double fromY = hole->globalToLocal(thing->localToGlobal({0, 0})).y;
        world.tweenFrom(fed, kFeedSeconds, {{Prop::Y, fromY}},
                        timing(0, Ease::BackIn, [this, object] {
                            if (!won_) dropNextThing(*object);
                        }));
    }
    thing->visible = false;
    judge(*object, number, thingNumber);
    engine().sounds().playSound(anyOf(world, "Woosh", 10), 0.2);
}

// A thing fed to its own animal counts; six in a row win. A wrong one starts the order
// again, except the fish for Mr Bimlow once the whole game has been played.
void DierenTrick::judge(const platform::Clip& trick, int holeNumber, int thingNumber) {
    UnitEngine& engine = this->engine();
    if (holeNumber == kBimlowHole && thingNumber == kCardThing &&
        engine.getProgress(achievementKey(kCardAchievement)) == 0 &&
        engine.getProgress(keys::kGameEnded) != 0) {
        showHiddenCard(trick);
        return;
    }
    if (holeNumber == thingNumber) {
        const int step = engine.getStatus(kStepKey) + 1;
        engine.makeStatus(kStepKey, step);
        if (step < kThings) return;
        won_ = true;
        engine.makeStatus(keys::kWin);
        world.later(kWinDelay, [this] { winNow(world); });
        popUpAllHeads(trick);
        engine.sounds().playSound("Trick_Complete_Jingle1", 0.8);
        return;
    }
    engine.makeStatus(kStepKey, 0);
    const int misses = engine.getStatus(kMissesKey);
    peekAllHeads(trick, misses);
    engine.makeStatus(kMissesKey, misses + 1);
}

void DierenTrick::showHiddenCard(const platform::Clip& trick) {
    platform::ClipPtr head = headIn(trick, kBimlowHole);
    if (!head) return;
    const double rest = holes_[kBimlowHole].headY;
    head->y = rest + kHidden;
    world.tween(head, 0.3, {{Prop::Y, rest}}, timing(1));
    head->gotoAndStop(kCardHead);
    if (platform::Clip* hand = head->child("hand")) hand->gotoAndStop(kHandWithCard);
}

// A thing let go away from the holes falls back onto the tray.
void DierenTrick::sendBack(const platform::ClipPtr& thing) {
    if (platform::ClipPtr shadow = thing->childPtr("schaduw"))
        world.tween(shadow, 0.3, {{Prop::Alpha, 1}}, timing(0.7));
    const platform::Point rest = thingRest_.value_or(platform::Point{thing->x, thing->y});
    world.tween(thing, 0.5, {{Prop::X, rest.x}});
    world.tween(thing, 0.7, {{Prop::Y, rest.y}}, timing(0, Ease::BounceOut));
    engine().sounds().playSound(anyOf(world, "Woosh", 10), 0.2);
}

void DierenTrick::dropNextThing(const platform::Clip& trick) {
    platform::ClipPtr thing = trick.childPtr("ding");
    if (!thing) return;
    const platform::Point rest = thingRest_.value_or(platform::Point{thing->x, thing->y});
    thing->x = rest.x;
    thing->y = rest.y;
    thing->visible = true;
    thing->gotoAndStop(engine().getStatus(kStepKey) + 1);
    world.tweenFrom(thing, 1, {{Prop::Y, -400}}, timing(0, Ease::BounceOut));
    if (platform::ClipPtr shadow = thing->childPtr("schaduw")) {
        shadow->alpha = 0;
        world.tween(shadow, 0.3, {{Prop::Alpha, 1}}, timing(1));
    }
}

// Won: every animal pops out of its hole and calls.
void DierenTrick::popUpAllHeads(const platform::Clip& trick) {
    platform::Random& random = engine().random();
    for (int n = 0; n < kHoleSlots; ++n) {
        platform::ClipPtr head = headIn(trick, n);
        if (!head) continue;
        const double rest = holes_[static_cast<std::size_t>(n)].headY;
        const double delay = random.range(0.5, 0.7);
        head->y = rest + kHidden;
        head->gotoAndStop(n);
        world.tween(head, 0.3, {{Prop::Y, rest}}, timing(delay));
        if (const char* call = callOf(n)) engine().sounds().playSound(call, kPeekVolume, delay);
    }
}

// A wrong feed: every animal peeks out once and calls, so the player may learn where
// each one lives.
void DierenTrick::peekAllHeads(const platform::Clip& trick, int wrongFeedsBefore) {
    platform::Random& random = engine().random();
    const double seconds = peekSeconds(wrongFeedsBefore);
    for (int n = 0; n < kHoleSlots; ++n) {
        platform::ClipPtr head = headIn(trick, n);
        if (!head) continue;
        const double rest = holes_[static_cast<std::size_t>(n)].headY;
        const double delay = random.range(0.6, 1.1);
        head->y = rest + kHidden;
        platform::TweenOptions peek = timing(delay);
        peek.yoyo = true;
        peek.repeat = 1;
        world.tween(head, seconds, {{Prop::Y, rest}}, std::move(peek));
        if (const char* call = callOf(n)) engine().sounds().playSound(call, kPeekVolume, delay);
    }
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::DierenTrick>() {
    using namespace words;
    using Unit = stage::DierenTrick;
    static constexpr TapRow taps[] = {{44, ANY, PR, always, CLICK(clickDieren)}};
    static constexpr ObjectRow setUp[] = {{44, 1, MAKE(makeDieren)}};
    static constexpr MiniatureRow miniatures[] = {{"dieren", 44}};
    static constexpr StatusReset resets[] = {
        {stage::kStepKey},
        {stage::kMissesKey},
    };
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
