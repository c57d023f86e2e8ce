/*
 * Animates parts of a view with tweens and makes the engine changes that follow when an animation
 * ends. A public call starts sounds or tweens and returns at once; the rest runs in callbacks,
 * where talkStep and shake start themselves again and lifted or taken completes a pick-up. What
 * has to survive between those steps is kept per clip in parts_ and reached through fields().
 * Callbacks hold weak clip references, so each step must lock its clip before using it, and a
 * pick-up compares the position noted at its start with the current one before it gives anything.
 */
#include "objectClass.h"

#include "Inventory.h"
#include "core/BaseClass.h"
#include "managerScreen.h"
#include "platform/Trace.h"
#include "services/Sounds.h"

#include <cmath>

namespace engine {

using platform::Clip;
using platform::ClipPtr;
using platform::ClipRef;
using platform::Ease;
using platform::Prop;
using platform::TweenOptions;

namespace {

constexpr double kUnknownLine = 2; // seconds, for a voice line the sound service lacks
constexpr double kLineEnd = 0.2;   // the mouth stops this long before the line ends
constexpr double kLift = 50;       // how far a taken part rises
constexpr double kLiftTime = 0.7;
constexpr int kPieces = 30; // children "deel0" to "deel29"

// The tolerance is there because a tweened height need not be bit-equal to the noted one. talkStep
// uses the answer to choose between opening and closing the mouth.
bool atRest(double y, double pY) {
    return std::abs(y - pY) < 1e-9;
}

std::string piece(int z) {
    return "deel" + std::to_string(z);
}

} // namespace

objectClass::objectClass(managerScreen& engine) : roomEngine(engine), levelNum(engine.levelNum) {}

objectClass::~objectClass() = default;

// Creates blank notes on first use: a new entry has an empty weak reference, which fails the
// comparison below just as a stale one does. The returned reference stays valid while notes for
// other parts are added, because std::map does not move its elements.
objectClass::PartState& objectClass::fields(Clip& part) {
    Noted& noted = parts_[&part];
    // A clip that went and another that came at the same address starts afresh.
    if (noted.part.lock().get() != &part) {
        noted.part = part.weak_from_this();
        noted.state = {};
    }
    return noted.state;
}

double objectClass::random(double below) const {
    return roomEngine.main.runtime.random.range(0, below);
}

// Both delayed pick-up steps call this first, so a lift that outlasts its view changes neither the
// inventory nor the status.
bool objectClass::stillAt(int position) const {
    if (roomEngine.currentPos == position && roomEngine.wereld) return true;
    platform::trace("the view was left before the item was taken");
    return false;
}

// --- talking ---

void objectClass::talk(const ClipPtr& mouth, const std::string& sound, bool reverse, double volume,
                       double power) {
    talking = true;
    roomEngine.main.sounds().playSound(sound, volume);
    if (!mouth) return;
    const double length = roomEngine.main.sounds().getLength(sound).value_or(kUnknownLine);
    PartState& state = fields(*mouth);
    // Noted only once per clip: a new line can start while the mouth is still open, and taking the
    // height again then would shift its rest position for good.
    if (!state.pY) state.pY = mouth->y;
    state.tijd = 0;
    talkStep(mouth, length, reverse, power);
}

// One mouth movement: open by a small random amount, or back to rest, in 0.1 to 0.15 s.
void objectClass::talkStep(const ClipRef& mouthRef, double length, bool reverse, double power) {
    ClipPtr mouth = mouthRef.lock();
    if (!mouth) {
        talking = false;
        return;
    }
    PartState& state = fields(*mouth);
    const double pY = *state.pY;
    const double t = roomEngine.main.runtime.random.range(0.1, 0.15);
    // The step's time is counted before it is played. For a 2 s line the limit is 1.8: with 1.7
    // counted and a step of 0.12 the total is 1.82, so this step already becomes the closing one.
    state.tijd += t;
    platform::Tweens& tweens = roomEngine.main.runtime.tweens;
    TweenOptions options;
    options.owner = alive_;
    if (state.tijd >= length - kLineEnd) {
        tweens.to(mouth, t, {{Prop::Y, pY}, {Prop::Rotation, 0}}, options);
        // Cleared when the closing movement starts, not when it ends, and no further step is
        // scheduled.
        talking = false;
        return;
    }
    options.onComplete = [this, mouthRef, length, reverse, power] {
        talkStep(mouthRef, length, reverse, power);
    };
    const double turn = roomEngine.main.runtime.random.range(-2, 2);
    // The fixed 0.5 and 1 make sure the mouth leaves its rest height, so the next step finds it
    // open and closes it. With power 1 the reverse mouth goes 0.5 to 1 down and the normal one 1
    // to 2 up; power scales only the random share.
    if (atRest(mouth->y, pY) && reverse)
        tweens.to(mouth, t, {{Prop::Rotation, turn}, {Prop::Y, pY + random(0.5 * power) + 0.5}},
                  std::move(options));
    else if (atRest(mouth->y, pY))
        tweens.to(mouth, t, {{Prop::Rotation, turn}, {Prop::Y, pY - random(power) - 1}},
                  std::move(options));
    else
        tweens.to(mouth, t, {{Prop::Y, pY}}, std::move(options));
}

// --- shaking ---

void objectClass::trilDing(const ClipPtr& object) {
    // The rest height must be noted before shake runs, since shake reads pY without checking it. A
    // part whose gestopt is still set does not start again until the caller clears it.
    if (!object) return;
    PartState& state = fields(*object);
    if (!state.pY) state.pY = object->y;
    shake(object);
}

void objectClass::shake(const ClipRef& objectRef) {
    ClipPtr object = objectRef.lock();
    if (!object) return;
    PartState& state = fields(*object);
    // Checked before every new movement, which is how the endless chain of tweens ends: by the
    // handler's flag or by the object no longer being on the stage.
    if (state.gestopt || !object->isDescendantOf(&roomEngine.stage())) return;
    TweenOptions again;
    again.owner = alive_;
    again.onComplete = [this, objectRef] { shake(objectRef); };
    // Each target is measured from the rest height, up to 2 above it, and not from the current
    // height, so the random steps cannot add up to a drift.
    roomEngine.main.runtime.tweens.to(object, 0.01, {{Prop::Y, *state.pY - random(2)}},
                                      std::move(again));
}

// --- light burst ---

void objectClass::flits(const ClipPtr& object, int frame, double delay, double speed) {
    // The atmosphere member doubles as the busy mark: a call during a running burst is ignored.
    if (atmosphere || !object) return;
    Clip* parent = object->parent();
    if (!parent) {
        platform::trace("flits: the object is not in a view");
        return;
    }
    ClipPtr burst = roomEngine.main.runtime.library.create("atmosphereMC", "atmosphere");
    // Without the library art a plain white, partly transparent rectangle takes its place, so the
    // fade and its clean-up run the same way.
    if (!burst) {
        burst = Clip::make("atmosphere");
        burst->graphics().rect(-500, -300, 1000, 600, platform::Color{0xFFFFFF, 0.8});
    }
    parent->addChild(burst);
    burst->gotoAndStop(frame);
    atmosphere = burst;
    TweenOptions fade;
    fade.delay = delay;
    fade.owner = alive_;
    fade.onComplete = [this, burstRef = ClipRef(burst)] {
        if (ClipPtr b = burstRef.lock()) b->removeFromParent();
        // Has to happen even when the clip is gone, or later bursts would be refused.
        atmosphere.reset();
    };
    roomEngine.main.runtime.tweens.to(burst, speed, {{Prop::Alpha, 0}}, std::move(fade));
}

// --- falling ---

void objectClass::fallDown(const ClipPtr& object, double height) {
    if (!object) return;
    platform::Tweens& tweens = roomEngine.main.runtime.tweens;
    TweenOptions bounce;
    bounce.ease = Ease::BounceOut;
    bounce.owner = alive_;
    bool pieces = false;
    for (int z = 0; z < kPieces; ++z) {
        // Numbers may have gaps: a missing piece is skipped and the search goes on to the last
        // number.
        ClipPtr deel = object->childPtr(piece(z));
        if (!deel) continue;
        pieces = true;
        // A from tween starts at the given height and ends at the present one, so the layout
        // itself defines where a piece lands. With height 60 a piece starts 60 to 100 above its
        // place.
        const double from = deel->y - (random(40) + height);
        tweens.from(deel, 0.5 + random(0.4), {{Prop::Y, from}}, bounce);
    }
    if (!pieces) tweens.from(object, 0.7, {{Prop::Y, object->y - height}}, bounce);
}

// --- taking things ---

void objectClass::getInsideItem(const ClipPtr& part, int itemNumber, const std::string& statusKey) {
    if (!part) return;
    const int position = roomEngine.currentPos;
    PartState& state = fields(*part);
    // The rise takes 0.7 s and the part stays visible meanwhile, so without the omhoog mark a
    // second tap would give the item twice.
    if (state.omhoog || !part->visible) return;
    roomEngine.main.sounds().playSound(
        "Woosh" + std::to_string(roomEngine.main.runtime.random.between(1, 9)), 0.5);
    state.omhoog = true;
    TweenOptions up;
    up.ease = Ease::BackOut;
    up.owner = alive_;
    up.onComplete = [this, partRef = ClipRef(part), itemNumber, statusKey, position] {
        lifted(partRef, itemNumber, statusKey, position);
    };
    roomEngine.main.runtime.tweens.to(part, kLiftTime, {{Prop::Y, part->y - kLift}}, std::move(up));
    // The shadow is a child of the part and would otherwise rise along with it.
    if (Clip* schaduw = part->child("schaduw")) schaduw->alpha = 0;
}

void objectClass::lifted(const ClipRef& partRef, int itemNumber, const std::string& statusKey,
                         int position) {
    if (!stillAt(position)) return;
    // Only the hiding depends on the clip; the item and the status key follow even if the part
    // itself is gone.
    if (ClipPtr part = partRef.lock()) part->visible = false;
    if (itemNumber >= 1) roomEngine.setInventory(itemNumber);
    roomEngine.makeStatus(statusKey, 1);
}

void objectClass::getItem(const ClipPtr& object, const ClipPtr& part, int itemNumber,
                          int wallPosition) {
    if (!object || !part) return;
    const int position = roomEngine.currentPos;
    PartState& state = fields(*part);
    if (state.omhoog) return;
    platform::Tweens& tweens = roomEngine.main.runtime.tweens;
    TweenOptions up;
    up.ease = Ease::BackOut;
    up.owner = alive_;
    bool pieces = false;
    for (int z = 0; z < kPieces; ++z) {
        ClipPtr deel = part->childPtr(piece(z));
        if (!deel) continue;
        pieces = true;
        // These tweens get a copy of the options without a completion step, so that many pieces do
        // not complete the pick-up many times. Each lasts 0.5 to 0.9 s.
        tweens.to(deel, 0.5 + random(0.4), {{Prop::Y, deel->y - random(100)}}, up);
    }
    roomEngine.main.sounds().playSound(
        "Woosh" + std::to_string(roomEngine.main.runtime.random.between(1, 9)), 0.5);
    state.omhoog = true;
    auto then = [this, objectRef = ClipRef(object), itemNumber, wallPosition, position] {
        taken(objectRef, itemNumber, wallPosition, position);
    };
    if (pieces) {
        // One call for all pieces, at 0.9 s, the longest time a piece can take.
        tweens.delayedCall(0.9, std::move(then), alive_);
    } else {
        up.onComplete = std::move(then);
        tweens.to(part, kLiftTime, {{Prop::Y, part->y - kLift}}, std::move(up));
    }
}

void objectClass::taken(const ClipRef& objectRef, int itemNumber, int wallPosition, int position) {
    if (!stillAt(position)) return;
    // An object on frame 1 goes to frame 2. A wallPosition of 0 is handed on as -1.
    if (ClipPtr object = objectRef.lock())
        roomEngine.setFrame(*object, object->currentFrame() + 1,
                            wallPosition != 0 ? wallPosition : -1);
    if (itemNumber >= 1) roomEngine.setInventory(itemNumber);
}

// --- the drag sound ---

void objectClass::updateSlider(const ClipPtr&) {
    DragControl& drag = roomEngine.drag;
    if (Clip* part = drag.dragPart(); part && roomEngine.inventory->inventDown < 0) {
        PartState& state = fields(*part);
        // The first frame has nothing to compare with and only notes the place. After that the
        // sideways and vertical distances are added: from (10, 20) to (13, 16) the sound is fed 3
        // + 4 = 7.
        if (state.soundX && state.soundY)
            roomEngine.main.sounds().updateRadio(std::abs(*state.soundX - part->x) +
                                                 std::abs(*state.soundY - part->y));
        state.soundX = part->x;
        state.soundY = part->y;
    }
    if (Clip* part = drag.turnPart()) {
        PartState& state = fields(*part);
        // Turning is measured apart from dragging, as the size of the change in rotation, so the
        // direction of the turn makes no difference.
        if (state.soundR)
            roomEngine.main.sounds().updateRadio(std::abs(*state.soundR - part->rotation));
        state.soundR = part->rotation;
    }
}

} // namespace engine
