// The hats trick (view 16, act 2). Mr Bimlow (h1) draws his gun and shoots where the
// player taps; each shot in the right direction brings one of the hats h2 to h6 down
// from above. Once all five are down, the next shot starts the things: they drop one at
// a time, and each must be dragged into the hat of its own number, his own hat being
// number 1. A thing in a wrong hat starts the order again.
#include "HatsTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine::stage {

namespace {

using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kFallenKey = "hat_fallen"; // + the hat's number: it has been shot down
constexpr int kFirstHat = 2;
constexpr int kLastHat = 6;
constexpr int kHatSlots = 10;                    // hats are looked for as h0 to h9
constexpr int kDropOrder[] = {5, 3, 4, 6, 2, 1}; // the things, by number
constexpr int kThings = 6;
constexpr int kGrenade = 6;

// Mr Bimlow's frames, and the object's solved look on the podium.
constexpr int kIdle = 1;
constexpr int kGunDrawn = 2;
constexpr int kHandGone = 3;
constexpr int kSolved = 4;
constexpr int kSolvedLook = 2;

// A shot is aimed from this far right of and below Mr Bimlow's place, in stage units.
constexpr double kAimOffsetX = 350;
constexpr double kAimOffsetY = 240;
constexpr double kAimLeftmost = -20;
constexpr double kAimRightmost = 30;
constexpr double kHandDrawnFrom = 140; // the hand comes up from its holster
constexpr double kHandPutAway = 150;
constexpr double kBulletRange = 400;
constexpr double kFallFrom = -400; // hats and things drop from above the stage
constexpr double kCatchX = 40;     // how near a hat a thing must be let go of

// The hats in the order a shot looks at them, with the directions that bring each down
// (degrees, both bounds excluded).
struct HatAim {
    int hat;
    double above;
    double below;
};
constexpr HatAim kHatAims[] = {
    {2, -1000, -5}, {3, -1000, 0}, {4, 0, 20}, {5, 10, 1000}, {6, 10, 1000},
};

std::string hatName(int number) {
    return "h" + std::to_string(number);
}

bool softHat(int number) {
    return number == 2 || number == 5;
}

// The direction of a shot at the stage point `pointer`: 0 straight up, positive to the
// right, within the gun's reach.
double aimAt(const platform::Clip& bimlow, platform::Point pointer) {
    const double dx = pointer.x - (bimlow.x + kAimOffsetX);
    const double dy = pointer.y - (bimlow.y + kAimOffsetY);
    double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi + 90;
    if (degrees > 180) degrees -= 360; // a tap low on the left aims left
    return std::clamp(degrees, kAimLeftmost, kAimRightmost);
}

// The hat still up that a shot in direction `rotation` brings down, or 0.
int hatHitBy(const platform::Clip& trick, double rotation) {
    for (const HatAim& aim : kHatAims) {
        const platform::Clip* hat = trick.child(hatName(aim.hat));
        if (hat && !hat->visible && rotation > aim.above && rotation < aim.below) return aim.hat;
    }
    return 0;
}

bool draggingThing(const wereld1& world, const platform::Clip& thing) {
    const DragControl& drag = world.unitEngine()->drag();
    return drag.dragging() && drag.dragPart() == &thing;
}

} // namespace

void HatsTrick::makeHats(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    platform::Clip& trick = *object;
    for (int n = kFirstHat; n <= kLastHat; ++n)
        if (platform::Clip* hat = trick.child(hatName(n));
            hat && engine.getStatus(kFallenKey + std::to_string(n)) == 0)
            hat->visible = false;
    for (int n = 0; n < kHatSlots; ++n)
        if (platform::Clip* hat = trick.child(hatName(n))) {
            hat->stop();
            if (platform::Clip* inside = hat->child("ding")) inside->stop();
        }
    if (platform::Clip* thing = trick.child("ding")) {
        thing->visible = false;
        if (!thingRest_) thingRest_ = platform::Point{thing->x, thing->y};
    }
    if (engine.getStatus(keys::kWin) == 0) return;
    if (world.currentPos <= kPodium)
        trick.gotoAndStop(kSolvedLook);
    else if (platform::Clip* bimlow = trick.child("h1"))
        bimlow->gotoAndStop(kSolved);
}

void HatsTrick::clickHats(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::Clip& trick = *object;
    const ClipPtr bimlow = trick.childPtr("h1");
    const ClipPtr thing = trick.childPtr("ding");
    if (!bimlow) return;
    const bool thingShown = thing && thing->visible;

    if (!release) {
        if (thingShown && world.clickedOn(thing.get())) pickUpThing(thing);
        return;
    }
    const int pose = bimlow->currentFrame();
    if (pose == kIdle && world.clickedOn(bimlow.get())) {
        drawGun(*bimlow);
    } else if (pose == kGunDrawn && !thingShown) {
        shoot(object, bimlow);
    } else if (pose == kSolved && world.clickedOn(bimlow.get())) {
        winNow(world);
    } else if (thingShown && draggingThing(world, *thing)) {
        letGoOfThing(object, thing);
    }
}

void HatsTrick::drawGun(platform::Clip& bimlow) {
    bimlow.gotoAndStop(kGunDrawn);
    const ClipPtr hand = bimlow.childPtr("hand");
    if (!hand) return;
    if (!handRestY_) handRestY_ = hand->y;
    world.tweenFrom(hand, 1, {{Prop::Y, kHandDrawnFrom}});
}

// The hand turns toward the tap and fires.
void HatsTrick::shoot(const WorldItem& object, const ClipPtr& bimlow) {
    const ClipPtr hand = bimlow->childPtr("hand");
    const double rotation = aimAt(*bimlow, engine().mouse());
    if (!hand) {
        fire(object, rotation);
        return;
    }
    world.tween(hand, 0.1, {{Prop::Rotation, rotation}, {Prop::Y, handRestY_.value_or(hand->y)}},
                then([this, object, rotation] { fire(object, rotation); }));
}

void HatsTrick::fire(const WorldItem& object, double rotation) {
    platform::Clip& trick = *object;
    const ClipPtr bimlow = trick.childPtr("h1");
    if (!bimlow) return;
    if (const ClipPtr hand = bimlow->childPtr("hand")) {
        platform::Clip* bullet = hand->child("bullet");
        if (const ClipPtr flying = bullet ? bullet->childPtr("binnen") : nullptr) {
            flying->x = kBulletRange;
            world.tweenFrom(flying, 0.3, {{Prop::X, 0}});
        }
        world.tweenFrom(hand, 0.7, {{Prop::Y, hand->y + 8}}, timing(0, Ease::BounceOut));
    }
    // The things start with the shot after the fifth hat has come down.
    if (allHatsDown(trick)) {
        const platform::Clip* thing = trick.child("ding");
        if (!thing || !thing->visible) dropThing(object);
        putGunAway(bimlow);
    }
    if (const int hit = hatHitBy(trick, rotation); hit != 0)
        bringDown(trick.childPtr(hatName(hit)), hit);
    engine().sounds().playSound(anyOf(world, "Gun_Shoot", 5), 0.7);
}

void HatsTrick::putGunAway(const ClipPtr& bimlow) {
    const ClipPtr hand = bimlow->childPtr("hand");
    if (!hand) {
        bimlow->gotoAndStop(kHandGone);
        return;
    }
    world.tween(hand, 0.4, {{Prop::Rotation, 0}});
    world.tween(hand, 0.4, {{Prop::Y, kHandPutAway}},
                timing(0.3, Ease::QuadOut, [shown = platform::ClipRef(bimlow)] {
                    if (const ClipPtr b = shown.lock()) b->gotoAndStop(kHandGone);
                }));
}

// A shot hat drops onto the stage and lands on its shadow.
void HatsTrick::bringDown(const ClipPtr& hat, int number) {
    hat->visible = true;
    if (const ClipPtr shadow = hat->childPtr("schaduw")) {
        shadow->alpha = 0;
        world.tween(shadow, 0.3, {{Prop::Alpha, 1}}, timing(1));
    }
    world.tweenFrom(hat, 1, {{Prop::Y, kFallFrom}}, timing(0, Ease::BounceOut));
    engine().sounds().playSound(softHat(number) ? "HatSoft_Falls" : "HatHard_Falls", 0.5, 0.2);
    engine().sounds().playSound("Gun_ShotHit" + std::to_string(number), 0.8);
    engine().makeStatus(kFallenKey + std::to_string(number));
}

// The next thing of the order drops in, or, once all six went into their own hats, Mr
// Bimlow comes out of his hat and the trick is won.
void HatsTrick::dropThing(const WorldItem& object) {
    platform::Clip& trick = *object;
    if (rightInARow_ >= kThings) {
        if (platform::Clip* bimlow = trick.child("h1")) {
            bimlow->gotoAndStop(kSolved);
            if (const ClipPtr head = bimlow->childPtr("hoofd"))
                world.tweenFrom(head, 0.7, {{Prop::Y, kHandDrawnFrom}});
        }
        engine().sounds().playSound("Trick_Complete_Jingle4", 0.8);
        engine().makeStatus(keys::kWin);
        return;
    }
    const ClipPtr thing = trick.childPtr("ding");
    if (!thing) return;
    const platform::Point rest = thingRest_.value_or(platform::Point{thing->x, thing->y});
    thing->visible = true;
    thing->x = rest.x;
    thing->y = rest.y;
    thing->gotoAndStop(kDropOrder[rightInARow_]);
    if (const ClipPtr shadow = thing->childPtr("schaduw")) {
        shadow->alpha = 0;
        world.tween(shadow, 0.3, {{Prop::Alpha, 1}}, timing(1));
    }
    world.tweenFrom(thing, 1, {{Prop::Y, kFallFrom}}, timing(0, Ease::BounceOut));
    engine().sounds().playSound("Thing_Fall", 0.3);
}

void HatsTrick::pickUpThing(const ClipPtr& thing) {
    engine().makeDragThing(thing, -1000, 1000, -1000, 1000);
    if (const ClipPtr shadow = thing->childPtr("schaduw"))
        world.tween(shadow, 0.3, {{Prop::Alpha, 0}});
}

// The first hat right under the thing takes it; with none, the thing drops back.
void HatsTrick::letGoOfThing(const WorldItem& object, const ClipPtr& thing) {
    for (int n = 0; n < kHatSlots; ++n) {
        const ClipPtr hat = object->childPtr(hatName(n));
        if (hat && hat->visible && std::abs(hat->x - thing->x) < kCatchX && hat->y > thing->y) {
            putInHat(object, hat, n, *thing);
            return;
        }
    }
    sendBack(thing);
}

void HatsTrick::putInHat(const WorldItem& object, const ClipPtr& hat, int hatNumber,
                         platform::Clip& thing) {
    const int kind = thing.currentFrame();
    if (const ClipPtr inside = hat->childPtr("ding")) {
        inside->visible = true;
        inside->gotoAndStop(kind);
        if (platform::Clip* shadow = inside->child("schaduw")) shadow->visible = false;
        world.tweenFrom(inside, 0.7, {{Prop::Y, thing.y - hat->y}}, timing(0, Ease::BackIn));
    }
    thing.visible = false;
    if (kind == kGrenade)
        engine().sounds().playSound("Grenade_MuffledExplosion", 0.9);
    else
        engine().sounds().playSound(anyOf(world, "Thing_DissapearsInHat", 9), 0.7, 0.2);
    rightInARow_ = hatNumber == kind ? rightInARow_ + 1 : 0;
    world.later(1.5, [this, object] { dropThing(object); });
}

void HatsTrick::sendBack(const ClipPtr& thing) {
    const platform::Point rest = thingRest_.value_or(platform::Point{thing->x, thing->y});
    if (const ClipPtr shadow = thing->childPtr("schaduw"))
        world.tween(shadow, 0.3, {{Prop::Alpha, 1}}, timing(0.7));
    world.tween(thing, 0.5, {{Prop::X, rest.x}});
    world.tween(thing, 0.7, {{Prop::Y, rest.y}}, timing(0, Ease::BounceOut));
    engine().sounds().playSound("Thing_Fall", 0.3);
}

bool HatsTrick::allHatsDown(const platform::Clip& trick) const {
    for (int n = kFirstHat; n <= kLastHat; ++n)
        if (const platform::Clip* hat = trick.child(hatName(n)); hat && !hat->visible) return false;
    return true;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::HatsTrick>() {
    using namespace words;
    using Unit = stage::HatsTrick;
    static constexpr TapRow taps[] = {{16, ANY, PR, always, CLICK(clickHats)}};
    static constexpr ObjectRow setUp[] = {{16, 1, MAKE(makeHats)}};
    static constexpr MiniatureRow miniatures[] = {{"hats", 16}};
    static constexpr StatusReset resets[] = {numbered(stage::kFallenKey, 2, 6)};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
