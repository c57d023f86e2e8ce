// The thrower (view 40, act 12): Mr Bimlow's arm is a catapult with a hat for a cup. The
// player pulls anywhere on the stage (the invisible handle `dragger` follows the pointer
// down, the arm bends with it) and lets go: a bunny flies off the arm in an arc that grows
// with the pull. Into the hat it goes, or it lands on the floor, and one landing far from
// the hat kills it (the crowd boos at the first death of a visit). Each catch sends the
// hat further away; the third wins. After the whole game has ended, three catches without
// a death bring a hand out of the hat that holds a hidden achievement card.
//
// Coordinates are the trick's own: the floor where the bunnies land is y 620.
#include "ThrowerTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <cmath>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kHiddenCard = 14;
constexpr const char* kCardKey = "achievement_unlocked14";

// The handle and how far it may be pulled, and the pull that throws.
constexpr double kPullLeft = -100;
constexpr double kPullMax = 100;
constexpr double kThrowingPull = 25;
constexpr double kArmBend = 0.2; // degrees of each arm joint per unit of pull

// The bunny's frames: 1 flying, 2 sitting (ready), 3 to the last its landing.
constexpr int kFlying = 1;
constexpr int kReady = 2;
constexpr int kLandingFirst = 3;

// The throw: where the bunny leaves the arm and how fast, from the pull.
constexpr double kLaunchX = 155;
constexpr double kLaunchY = 385;
constexpr double kLaunchShift = 0.2;
constexpr double kSpeedXPerPull = 0.03;
constexpr double kSpeedUpPerPull = 0.1;
constexpr double kGravity = 0.1;
constexpr double kFloorY = 620;
constexpr double kFloorDrag = 0.01;
constexpr double kOutOfSightX = 1000;

// The hat, from its front's origin at the brim.
constexpr double kHelpAbove = 100; // the bunny is drawn toward the hat below this height
constexpr double kHelpReach = 60;
constexpr double kHelpStep = 1;
constexpr double kCatchAbove = 40;
constexpr double kCatchReach = 40;
constexpr double kSafeLanding = 30; // a bunny that lands this near the hat lives
constexpr int kCatchesToWin = 3;
constexpr double kHatPlaces[] = {280, 510}; // after the first and the second catch

// The hat's front: frames 1 plain, 2 a hand holds the card out, 3 the card is taken.
constexpr int kHandOut = 2;
constexpr int kCardTaken = 3;
constexpr int kHandEmpty = 2;
constexpr double kHandDown = 100; // the hand hidden in the hat

platform::ClipPtr part(const platform::Clip& trick, const char* name) {
    return trick.childPtr(name);
}

// Both halves of the hat squash as something lands in it.
void squashHat(wereld1& world, const platform::Clip& trick) {
    for (const char* half : {"hoed_achter", "hoed_voor"})
        if (platform::ClipPtr hat = part(trick, half)) {
            hat->scaleY = 1;
            world.tweenFrom(hat, 0.7, {{Prop::ScaleY, 0.8}}, timing(0, Ease::ElasticOut));
        }
}

} // namespace

void ThrowerTrick::makeGooier(const WorldItem& object) {
    if (!object) return;
    platform::ClipPtr konijn = part(*object, "konijn");
    if (world.currentPos <= kPodium) {
        if (konijn) konijn->visible = false;
        if (platform::ClipPtr schaduw = part(*object, "schaduw")) schaduw->visible = false;
    }
    if (konijn) konijn->gotoAndStop(kReady);
}

void ThrowerTrick::clickGooier(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::ClipPtr dragger = part(*object, "dragger");
    if (!dragger) return;
    if (!release) {
        dragger->x = 0;
        dragger->y = 0;
        engine().makeDragThing(dragger, kPullLeft, 0, 0, kPullMax);
        return;
    }
    const double pull = dragger->y;
    world.tween(dragger, 0.3, {{Prop::X, 0}, {Prop::Y, 0}}, timing(0, Ease::BackOut));
    platform::ClipPtr konijn = part(*object, "konijn");
    if (std::abs(pull) > kThrowingPull && konijn && konijn->currentFrame() >= kReady) {
        throwBunny(*object, pull);
        return;
    }
    platform::ClipPtr hoedVoor = part(*object, "hoed_voor");
    if (hoedVoor && hoedVoor->currentFrame() == kHandOut && world.clickedOn(hoedVoor.get()))
        takeHand(*hoedVoor);
}

void ThrowerTrick::updateGooier(const WorldItem& object) {
    if (!object) return;
    const platform::Clip& trick = *object;
    if (platform::Clip* dragger = trick.child("dragger")) {
        const double bend = kArmBend * dragger->y;
        if (platform::Clip* arm = trick.child("arm")) {
            arm->rotation = bend;
            if (platform::Clip* binnen = arm->child("binnen")) {
                binnen->rotation = bend;
                if (platform::Clip* hoed = binnen->child("hoed")) hoed->rotation = bend;
            }
        }
    }
    platform::Clip* konijn = trick.child("konijn");
    if (!konijn) return;
    if (konijn->isPlaying() && konijn->currentFrame() == konijn->totalFrames()) konijn->stop();
    if (speedX_ != 0) flyBunny(trick, *konijn);
}

void ThrowerTrick::throwBunny(const platform::Clip& trick, double pull) {
    platform::ClipPtr konijn = part(trick, "konijn");
    konijn->gotoAndStop(kFlying);
    konijn->visible = true;
    konijn->x = kLaunchX - kLaunchShift * pull;
    konijn->y = kLaunchY + kLaunchShift * pull;
    konijn->rotation = engine().random().range(-180, 180);
    speedX_ = kSpeedXPerPull * pull;
    speedUp_ = kSpeedUpPerPull * pull;
    inHoed_ = false;
    engine().sounds().playSound("Wand_Appears", 0.8);
    if (platform::ClipPtr schaduw = part(trick, "schaduw")) {
        schaduw->visible = true;
        schaduw->x = konijn->x;
        world.tween(schaduw, 1, {{Prop::Alpha, 1}});
    }
}

// One frame of the bunny's flight: drawn toward the hat near it, slowed on the floor,
// landed, caught, or pulled down.
void ThrowerTrick::flyBunny(const platform::Clip& trick, platform::Clip& konijn) {
    const platform::Clip* hat = trick.child("hoed_voor");
    if (!hat) return;
    const double toHat = hat->x - konijn.x;
    if (konijn.y > hat->y - kHelpAbove && std::abs(toHat) < kHelpReach)
        konijn.x += toHat > 0 ? kHelpStep : -kHelpStep;
    if (konijn.y >= kFloorY) speedX_ -= kFloorDrag;

    if (konijn.y > kFloorY && speedX_ > 0) {
        land(trick, konijn, *hat);
        return;
    }
    if (konijn.y > hat->y - kCatchAbove && speedX_ > 0 && std::abs(hat->x - konijn.x) < kCatchReach)
        catchBunny(trick, konijn);
    else
        speedUp_ -= kGravity;

    konijn.y -= speedUp_;
    konijn.x += speedX_;
    konijn.rotation -= speedUp_;
    if (platform::Clip* schaduw = trick.child("schaduw")) schaduw->x = konijn.x;
}

void ThrowerTrick::land(const platform::Clip& trick, platform::Clip& konijn,
                        const platform::Clip& hat) {
    konijn.y = kFloorY;
    speedX_ = 0;
    speedUp_ = 0;
    konijn.rotation = 0;
    konijn.gotoAndPlay(kLandingFirst);
    if (platform::ClipPtr schaduw = part(trick, "schaduw"))
        world.tween(schaduw, 1, {{Prop::Alpha, 0}});
    if (inHoed_ || std::abs(konijn.x - hat.x) <= kSafeLanding) return;
    engine().sounds().playSound(anyOf(world, "Bunny_Dies", 4), 0.9);
    dood_ = true;
    if (!boo_) {
        boo_ = true;
        engine().sounds().playSound("Crowd_Booo", 0.4, 1);
    }
}

// Into the hat: the bunny goes on falling out of sight, and the hat moves on.
void ThrowerTrick::catchBunny(const platform::Clip& trick, platform::Clip& konijn) {
    konijn.x = kOutOfSightX;
    inHoed_ = true;
    squashHat(world, trick);
    engine().sounds().playSound("Bunny_EntersHat", 0.8);
    ++catches_;
    if (catches_ < kCatchesToWin) {
        const double place = kHatPlaces[catches_ - 1];
        for (const char* half : {"hoed_achter", "hoed_voor"})
            if (platform::ClipPtr hat = part(trick, half))
                world.tween(hat, 0.3, {{Prop::X, place}}, timing(0.5));
        return;
    }
    if (catches_ > kCatchesToWin) return;
    engine().sounds().playSound("Trick_Complete_Jingle1", 0.8);
    const UnitEngine& stores = engine();
    if (!dood_ && stores.getProgress(kCardKey) == 0 && stores.getProgress(keys::kGameEnded) != 0)
        showHandInHat(trick);
    else
        win();
}

void ThrowerTrick::showHandInHat(const platform::Clip& trick) {
    platform::ClipPtr hoedVoor = part(trick, "hoed_voor");
    if (!hoedVoor) return;
    hoedVoor->gotoAndStop(kHandOut);
    if (platform::ClipPtr hand = hoedVoor->childPtr("hand"))
        world.tweenFrom(hand, 0.7, {{Prop::Y, kHandDown}}, timing(0, Ease::BackOut));
}

// The hand's card is the hidden achievement; the act is won with it.
void ThrowerTrick::takeHand(platform::Clip& hoedVoor) {
    hoedVoor.gotoAndStop(kCardTaken);
    if (platform::ClipPtr hand = hoedVoor.childPtr("hand")) {
        hand->gotoAndStop(kHandEmpty);
        world.tween(hand, 0.3, {{Prop::Y, kHandDown}}, timing(1));
    }
    engine().makeStatus(keys::kWin);
    world.later(2, [this] { winNow(world); });
    engine().makeProgress(kCardKey);
    engine().openAchievement(std::to_string(kHiddenCard));
}

void ThrowerTrick::win() {
    engine().makeStatus(keys::kWin);
    world.later(1, [this] { winNow(world); });
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::stage::ThrowerTrick>() {
    using namespace words;
    using Unit = stage::ThrowerTrick;
    static constexpr TapRow taps[] = {{40, ANY, PR, always, CLICK(clickGooier)}};
    static constexpr ObjectRow setUp[] = {{40, 1, MAKE(makeGooier)}};
    static constexpr ObjectRow everyFrame[] = {{40, 1, MAKE(updateGooier)}};
    static constexpr MiniatureRow miniatures[] = {{"gooier", 40}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrame = everyFrame, .miniatures = miniatures};
    return unit;
}
// clang-format on
