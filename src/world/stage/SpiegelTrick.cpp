// The mirror (view 48, act 18): a tap lights the dark mirror and Mr Bimlow's evil
// reflection appears, holding up a thing; the next tap drops eight things onto the
// stage. Laying on the table the thing the reflection shows moves it on to the next; a
// wrong one sends it back to the first. After the eighth, the reflection opens fire.
#include "SpiegelTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

// Runs a matching puzzle whose progress is kept in four stored statuses, from which makeSpiegel
// rebuilds the scene at every set-up. The things d1 to d8 carry their number as their frame, and
// the frame of evil is the number wanted next. clickSpiegel passes through the stages in order:
// uncover the glass, drop the things, then pick up on a press and lay down or send back on a
// release. layOnTable compares the two numbers and leads on to showReflection, and after the
// eighth also to fire, which ends in winNow. makeSpiegel must run before any tap, because it fills
// home_.
constexpr const char* kStartedKey = "spiegel_started";
constexpr const char* kStepKey = "spiegel_step";
constexpr const char* kSelectedKey = "spiegel_selected";
constexpr const char* kEndKey = "spiegel_end";
constexpr int kPodiumView = 10;
constexpr double kBelowThePodium = 765; // the things wait out of sight there
constexpr double kBelowThePodiumThree = 745;
constexpr int kLastThing = 8;
constexpr int kShots = 5;
// Frames of the trick's own clip. fire tests for the first, so that Mr Bimlow is hit only once.
constexpr int kPlaying = 1;
constexpr int kBimlowHit = 2;

std::string thingName(int n) {
    return "d" + std::to_string(n);
}

// The cover's alpha doubles as state: at 1 the glass is dark and clickSpiegel accepts nothing but
// a tap on the mirror.
platform::Clip* cover(const platform::Clip& trick) {
    platform::Clip* spiegel = trick.child("spiegel");
    return spiegel ? spiegel->child("zwart") : nullptr;
}

void setShadow(platform::Clip& thing, double alpha) {
    if (platform::Clip* schaduw = thing.child("schaduw")) schaduw->alpha = alpha;
}

} // namespace

void SpiegelTrick::makeSpiegel(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    platform::Clip& trick = *object;
    const bool started = engine.getStatus(kStartedKey) != 0;
    const int selected = engine.getStatus(kSelectedKey);
    platform::Clip* ding = trick.child("ding");
    for (int n = 1; n <= kThings; ++n) {
        platform::Clip* thing = trick.child(thingName(n));
        if (!thing) continue;
        thing->visible = started;
        // Taken before the lines below move the thing under the podium or onto the table;
        // otherwise returnHome would send it to the wrong place.
        home_[static_cast<std::size_t>(n)] = {thing->x, thing->y};
        // The frame is also the thing's number, which layOnTable and returnHome read back.
        thing->gotoAndStop(n);
        if (world.currentPos == kPodiumView)
            thing->y = n == 3 ? kBelowThePodiumThree : kBelowThePodium;
        // The thing on the table is drawn by ding, so the real one waits invisibly at the same
        // spot.
        if (n == selected && ding) {
            thing->visible = false;
            thing->x = ding->x;
            thing->y = ding->y;
            setShadow(*thing, 0);
        }
    }
    if (ding) {
        ding->alpha = selected > 0 ? 1 : 0;
        if (selected > 0) ding->gotoAndStop(selected);
        setShadow(*ding, 0);
    }
    if (platform::Clip* evil = trick.child("evil")) {
        evil->stop();
        // At step 0 the cover stays as the art has it, and the first tap still has to light the
        // mirror.
        if (const int step = engine.getStatus(kStepKey); step > 0) {
            evil->gotoAndStop(step);
            if (platform::Clip* zwart = cover(trick)) zwart->alpha = 0;
        }
    }
    // Once the shooting has begun, a return shows its outcome without playing the fall again.
    if (engine.getStatus(kEndKey) != 0) {
        trick.gotoAndStop(kBimlowHit);
        if (platform::Clip* bimlow = trick.child("bimlow")) bimlow->visible = false;
    } else {
        trick.stop();
    }
}

void SpiegelTrick::clickSpiegel(const WorldItem& object, int, bool release) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    platform::Clip& trick = *object;
    platform::Clip* dragged = draggedThing(trick);
    if (platform::Clip* zwart = cover(trick); zwart && zwart->alpha >= 1) {
        if (release && !dragged && world.clickedOn(trick.child("spiegel"))) lightMirror(object);
        return;
    }
    // Any release that gets this far drops the things; it need not hit a particular part.
    if (engine.getStatus(kStartedKey) == 0) {
        if (release) dropThings(object);
        return;
    }
    // fire sets this with its first shot, so the things cannot be moved during the rest.
    if (engine.getStatus(keys::kWin) != 0) return;
    if (!release) {
        for (int n = 1; n <= kThings; ++n) {
            platform::ClipPtr thing = trick.childPtr(thingName(n));
            // Only a thing at its exact home height can be taken, which rules out one that is
            // still falling or bouncing back.
            if (thing && thing->visible && thing->y == home_[static_cast<std::size_t>(n)].y &&
                world.clickedOn(thing.get())) {
                pickUp(object, thing);
                return;
            }
        }
        platform::Clip* ding = trick.child("ding");
        if (ding && ding->alpha > 0 && world.clickedOn(ding)) takeFromTable(object);
        return;
    }
    if (!dragged) return;
    if (world.clickedOn(trick.child("ding")))
        layOnTable(object, *dragged);
    else
        returnHome(dragged->shared_from_this(), std::nullopt);
}

// The cover lifts off the glass and the reflection is there.
void SpiegelTrick::lightMirror(const WorldItem& object) {
    if (platform::Clip* zwart = cover(*object))
        world.tween(zwart->shared_from_this(), 1, {{Prop::Alpha, 0}});
    engine().sounds().playSound("MirrorPuzzle_MrBunnyAppears", 0.9);
    engine().makeStatus(kStepKey, 1);
}

void SpiegelTrick::dropThings(const WorldItem& object) {
    platform::Random& random = engine().random();
    for (int n = 1; n <= kThings; ++n) {
        platform::ClipPtr thing = object->childPtr(thingName(n));
        if (!thing) continue;
        thing->visible = true;
        // The random delay of up to 0.5 s scatters the landings between 0.7 and 1.2 s.
        world.tweenFrom(thing, 0.7, {{Prop::Y, 0}}, timing(random.range(0, 0.5), Ease::BounceOut));
    }
    engine().sounds().playSound("Woosh1", 0.8);
    engine().makeStatus(kStartedKey);
}

void SpiegelTrick::pickUp(const WorldItem& object, const platform::ClipPtr& thing) {
    // A tween still running on the thing would pull it away from the pointer.
    engine().tweens().killTweensOf(thing.get());
    object->bringToFront(thing.get());
    engine().makeDragThing(thing, -1000, 1000, -1000, 1000);
    setShadow(*thing, 0);
}

// The thing on the table is picked up again.
void SpiegelTrick::takeFromTable(const WorldItem& object) {
    platform::Clip& trick = *object;
    platform::Clip* ding = trick.child("ding");
    const int selected = engine().getStatus(kSelectedKey);
    // With nothing selected this looks for "d0", finds none, and the method returns.
    platform::ClipPtr thing = trick.childPtr(thingName(selected));
    if (!ding || !thing) return;
    ding->alpha = 0;
    thing->x = ding->x;
    thing->y = ding->y;
    thing->visible = true;
    // Cleared as soon as the thing is lifted, so letting it go elsewhere leaves the table empty in
    // the store too. The reflection does not change until something is laid down.
    engine().makeStatus(kSelectedKey, 0);
    pickUp(object, thing);
}

void SpiegelTrick::layOnTable(const WorldItem& object, platform::Clip& thing) {
    platform::Clip& trick = *object;
    platform::Clip* ding = trick.child("ding");
    platform::Clip* evil = trick.child("evil");
    if (!ding) return;
    const int number = thing.currentFrame();
    // Read before the new number overwrites it, since the thing it names has to make room.
    const int before = engine().getStatus(kSelectedKey);
    ding->alpha = 1;
    ding->gotoAndStop(number);
    engine().makeStatus(kSelectedKey, number);
    if (platform::ClipPtr old = trick.childPtr(thingName(before)); old && before != number) {
        old->visible = true;
        returnHome(old, platform::Point{ding->x, ding->y});
        engine().sounds().playSound("Thing_Fall", 0.3);
    }
    thing.visible = false;

    // Without evil this is 0, which matches no thing and also skips the way back to the first.
    const int shown = evil ? evil->currentFrame() : 0;
    // If the reflection shows 3, laying down 3 moves it to 4 and laying down 5 sends it back to 1.
    // A wrong thing while it shows 1 changes nothing.
    if (number == shown) {
        // The eighth match does both: the shots start here, and the call below takes evil to frame
        // 9 and stores step 9.
        if (shown == kLastThing) {
            fire(object);
            engine().sounds().playSound("Machine_Gun", 0.9);
        }
        showReflection(object, shown + 1, "Glass_Sound1");
    } else if (shown > 1) {
        showReflection(object, 1, "Glass_Sound2");
    }
}

// A thing goes back to its place on the stage, from the table or from where it was let
// go.
void SpiegelTrick::returnHome(const platform::ClipPtr& thing, std::optional<platform::Point> from) {
    const platform::Point home = home_[static_cast<std::size_t>(thing->currentFrame())];
    // A thing coming off the table was hidden, and its own position may be wherever it was last
    // let go, so it is first put where ding stands.
    if (from) {
        thing->x = from->x;
        thing->y = from->y;
        world.tween(thing, 0.7, {{Prop::X, home.x}});
    } else {
        world.tween(thing, 0.5, {{Prop::X, home.x}});
    }
    // Height has its own tween so that only the fall bounces.
    world.tween(thing, 0.7, {{Prop::Y, home.y}}, timing(0, Ease::BounceOut));
    // Back at full strength after 0.5 + 0.2 = 0.7 s, the moment the thing comes to rest.
    if (platform::ClipPtr schaduw = thing->childPtr("schaduw"))
        world.tween(schaduw, 0.2, {{Prop::Alpha, 1}}, timing(0.5));
}

// The cover closes over the glass, the reflection changes, and the cover opens again.
void SpiegelTrick::showReflection(const WorldItem& object, int frame, const char* sound) {
    platform::Clip* zwart = cover(*object);
    if (!zwart) return;
    // The frame and the stored step change together only when the glass is fully covered, so until
    // then a thing laid down is still compared with the old reflection. Without a cover neither
    // changes.
    world.tween(zwart->shared_from_this(), 0.3, {{Prop::Alpha, 1}},
                then([this, object, frame, sound, zwart = zwart->shared_from_this()] {
                    if (platform::Clip* evil = object->child("evil")) evil->gotoAndStop(frame);
                    engine().makeStatus(kStepKey, frame);
                    world.tween(zwart, 0.3, {{Prop::Alpha, 0}});
                    engine().sounds().playSound(sound, 0.6);
                }));
}

// One shot of the reflection's gun; it fires the next itself until the fifth.
void SpiegelTrick::fire(const WorldItem& object) {
    UnitEngine& engine = this->engine();
    platform::Clip& trick = *object;
    ++shots_;
    if (platform::Clip* vuur = trick.child("vuur")) {
        vuur->gotoAndPlay(2);
        // Lasts as long as the frames from 2 to the end at 60 a second: a clip of 7 frames is put
        // back after 6 / 60 = 0.1 s.
        world.later((vuur->totalFrames() - 1) / 60.0, [vuur = vuur->weak_from_this()] {
            if (platform::ClipPtr flash = vuur.lock()) flash->gotoAndStop(1);
        });
    }
    // True for the first shot only, because the clip is turned to the second frame here.
    if (trick.currentFrame() == kPlaying) {
        if (platform::Clip* ding = trick.child("ding")) ding->visible = false;
        trick.gotoAndStop(kBimlowHit);
        if (platform::ClipPtr bimlow = trick.childPtr("bimlow"))
            world.tweenFrom(bimlow, 0.5, {{Prop::Rotation, 0}, {Prop::Y, 400}, {Prop::X, -80}});
        engine.sounds().playSound("Mr_BimlowGets_Stabbed4", 0.8);
        engine.sounds().playSound("Crowd_Shock1", 1, 1);
    }
    // Stored at the first shot, not the last, so taps stop at once and leaving early still keeps
    // the outcome.
    engine.makeStatus(keys::kWin);
    engine.makeStatus(kEndKey);
    if (shots_ >= kShots) {
        // The count belongs to the object and not to the store, so it is cleared for another run.
        shots_ = 0;
        world.objects->flits(object.clip, 2, 0, 1);
        world.later(2, [this] { winNow(world); });
        engine.sounds().playSound("Trick_Complete_Jingle4", 0.8);
        return;
    }
    platform::Clip* evil = trick.child("evil");
    platform::ClipPtr gun = evil ? evil->childPtr("gun") : nullptr;
    world.objects->flits(object.clip, 2, 0, 0.15);
    // Without a gun to recoil, a plain wait keeps the same pace of 0.3 s a shot.
    if (!gun) {
        world.later(0.3, [this, object] { fire(object); });
        return;
    }
    // The rest position is taken once; each recoil starts 8 to the left of it and ends on it, so
    // the gun cannot creep over the shots. The end of the recoil fires the next shot.
    if (!gunRestX_) gunRestX_ = gun->x;
    gun->x = *gunRestX_;
    world.tweenFrom(gun, 0.3, {{Prop::X, *gunRestX_ - 8}}, then([this, object] { fire(object); }));
}

platform::Clip* SpiegelTrick::draggedThing(const platform::Clip& trick) const {
    const DragControl& drag = engine().drag();
    platform::Clip* part = drag.dragging() ? drag.dragPart() : nullptr;
    // Two characters beginning with d fit d1 to d8 but not ding, and the parent test keeps out
    // parts that lie deeper or elsewhere.
    return part && part->parent() == &trick && part->name.size() == 2 && part->name[0] == 'd'
               ? part
               : nullptr;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::stage::SpiegelTrick>() {
    using namespace words;
    using Unit = stage::SpiegelTrick;
    static constexpr TapRow taps[] = {{48, 1, PR, always, CLICK(clickSpiegel)}};
    static constexpr ObjectRow setUp[] = {{48, 1, MAKE(makeSpiegel)}};
    static constexpr MiniatureRow miniatures[] = {{"spiegel", 48}};
    // resetAllLevels sets these to 0, which makeSpiegel shows as a dark mirror, hidden things and
    // an empty table. A key left out would carry its old state into the next performance.
    static constexpr StatusReset resets[] = {
        {stage::kEndKey},
        {stage::kStartedKey},
        {stage::kStepKey},
        {stage::kSelectedKey},
    };
    // Static, like the rows above, because the function returns a reference that must outlive the
    // call.
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
