/*
 * Turns taps on a trick into one step each of a shared opening, with the clip's current frame as
 * the only record of how far it has come. A press matters only in frame 3, where it starts
 * dragging the wand; the other steps happen on release. Each step first moves the clip to its next
 * frame and then animates the parts found there. The caller learns from the result whether the tap
 * was used and when to show its own trick.
 */
#include "TrickOpening.h"

#include "StageShow.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

// A missing or hidden part never counts as tapped, so callers can pass a child lookup straight in.
bool tappedOn(const wereld1& world, const platform::Clip* part) {
    return part && part->visible && world.clickedOn(part);
}

// An arm and its inner part swing in from `degrees`.
void swing(wereld1& world, const platform::ClipPtr& arm, const char* inner, double degrees) {
    // The tween starts at the given angle and ends at the rotation the part has now, so the new
    // frame must be showing before this is called.
    if (!arm) return;
    world.tweenFrom(arm, 0.7, {{Prop::Rotation, degrees}}, timing(0, Ease::BackOut));
    if (platform::ClipPtr part = arm->childPtr(inner))
        world.tweenFrom(part, 0.7, {{Prop::Rotation, degrees}}, timing(0, Ease::BackOut));
}

bool draggingWand(const wereld1& world, const platform::Clip& wand) {
    const DragControl& drag = world.unitEngine()->drag();
    return drag.dragging() && drag.dragPart() == &wand;
}

} // namespace

void showFrame(wereld1& world, const WorldItem& object, int frame, const char* frameKey) {
    object->gotoAndStop(frame);
    // Without a key the frame is shown but not stored.
    if (frameKey) world.unitEngine()->makeStatus(frameKey, frame);
}

bool liftHat(wereld1& world, const WorldItem& object, const char* frameKey) {
    if (!tappedOn(world, object->child("hoed"))) return false;
    showFrame(world, object, 2, frameKey);
    swing(world, object->childPtr("arm2"), "hoed", -30);
    world.unitEngine()->sounds().playSound("Woosh1", 0.8);
    return true;
}

Opened TrickOpening::pickUpWand(const WorldItem& object, const platform::ClipPtr& wand) {
    if (object->currentFrame() != 3 || !wand || !wand->visible || !world_.clickedOn(wand.get()))
        return Opened::nothing;
    // Kept from the first pick-up only: a wand caught again during its 0.3 s glide back would
    // otherwise take that halfway point as its home.
    if (!wandStart_) wandStart_ = platform::Point{wand->x, wand->y};
    world_.unitEngine()->makeDragThing(wand, -1000, 1000, -1000, 1000);
    object->bringToFront(wand.get());
    if (rules_.wandHint) world_.unitEngine()->removeTutorial();
    return Opened::done;
}

// The wand let go: in Mr Bimlow's hand he holds it, anywhere else it goes back.
void TrickOpening::dropWand(const WorldItem& object, const platform::ClipPtr& wand) {
    platform::Clip& trick = *object;
    if (world_.clickedOn(trick.child("hand"))) {
        wand->visible = false;
        showFrame(world_, object, 4, rules_.frameKey);
        swing(world_, trick.childPtr("arm1"), "binnen", 10);
        world_.unitEngine()->sounds().playSound("Woosh2", 0.8);
        return;
    }
    const platform::Point home = wandStart_.value_or(platform::Point{wand->x, wand->y});
    world_.tween(wand, 0.3, {{Prop::X, home.x}, {Prop::Y, home.y}});
    // Undoes the bringToFront of the pick-up, putting the wand behind the other parts again.
    trick.setChildIndex(wand.get(), 0);
}

Opened TrickOpening::run(const WorldItem& object, bool release) {
    wereld1& world = world_;
    const OpeningRules& rules = rules_;
    UnitEngine& engine = *world.unitEngine();
    platform::Clip& trick = *object;
    const int frame = trick.currentFrame();
    platform::ClipPtr wand = trick.childPtr("stokje");

    if (!release) return pickUpWand(object, wand);

    if (frame == 1 && liftHat(world, object, rules.frameKey)) return Opened::done;
    if (frame == 2 && tappedOn(world, trick.child("arm2"))) {
        showFrame(world, object, 3, rules.frameKey);
        // Looked up again after the frame change, since the wand fetched at the top belongs to
        // frame 2 and may be null.
        if (platform::ClipPtr shown = trick.childPtr("stokje"))
            world.tweenFrom(shown, 0.7, {{Prop::ScaleY, 0.5}}, timing(0, Ease::ElasticOut));
        engine.sounds().playSound("Wand_Appears", 0.8);
        if (rules.wandHint) engine.makeTutorial("drag_wand");
        return Opened::done;
    }
    // A release that ends no wand drag falls through and leaves the tap unused.
    if (frame == 3 && wand && draggingWand(world, *wand)) {
        dropWand(object, wand);
        return Opened::done;
    }
    if (frame == 4 &&
        (tappedOn(world, trick.child("arm1")) || tappedOn(world, trick.child("arm2")))) {
        // Frame 5 is not stored, so with a key the status stays at 4, the wand in hand.
        trick.gotoAndStop(5);
        if (platform::Clip* arm2 = trick.child("arm2"))
            if (platform::ClipPtr hat = arm2->childPtr("hoed"))
                world.tweenFrom(hat, 0.7, {{Prop::ScaleY, 0.7}}, timing(0, Ease::ElasticOut));
        swing(world, trick.childPtr("arm1"), "binnen", -20);
        return Opened::armsUp;
    }
    return Opened::nothing;
}

} // namespace engine::stage
