#include "TrickOpening.h"

#include "ShowVisit.h"
#include "StageShow.h"
#include "engine/managerScreen.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;
using services::Sounds;

bool tappedOn(const wereld1& world, const platform::Clip* part) {
    return part && part->visible && world.clickedOn(part);
}

// An arm and its inner part swing in from `degrees`.
void swing(wereld1& world, const platform::ClipPtr& arm, const char* inner, double degrees) {
    if (!arm) return;
    world.tweenFrom(arm, 0.7, {{Prop::Rotation, degrees}}, timing(0, Ease::BackOut));
    if (platform::ClipPtr part = arm->childPtr(inner))
        world.tweenFrom(part, 0.7, {{Prop::Rotation, degrees}}, timing(0, Ease::BackOut));
}

bool draggingWand(const wereld1& world, const platform::Clip& wand) {
    const DragControl& drag = world.thisWorld->drag;
    return drag.dragging() && drag.dragPart() == &wand;
}

} // namespace

void showFrame(wereld1& world, const WorldItem& object, int frame, const char* frameKey) {
    object->gotoAndStop(frame);
    if (frameKey) world.thisWorld->makeStatus(frameKey, frame);
}

bool liftHat(wereld1& world, const WorldItem& object, const char* frameKey) {
    if (!tappedOn(world, object->child("hoed"))) return false;
    showFrame(world, object, 2, frameKey);
    swing(world, object->childPtr("arm2"), "hoed", -30);
    Sounds::playSound("Woosh1", 0.8);
    return true;
}

Opened runOpening(wereld1& world, const WorldItem& object, bool release,
                  const OpeningRules& rules) {
    managerScreen& engine = *world.thisWorld;
    platform::Clip& trick = *object;
    const int frame = trick.currentFrame();
    platform::ClipPtr wand = trick.childPtr("stokje");

    if (!release) {
        if (frame != 3 || !wand || !wand->visible || !world.clickedOn(wand.get()))
            return Opened::nothing;
        ShowVisit& visit = world.showVisit();
        if (!visit.wandStart) visit.wandStart = platform::Point{wand->x, wand->y};
        engine.makeDragThing(wand, -1000, 1000, -1000, 1000);
        trick.bringToFront(wand.get());
        if (rules.wandHint) engine.removeTutorial();
        return Opened::done;
    }

    if (frame == 1 && liftHat(world, object, rules.frameKey)) return Opened::done;
    if (frame == 2 && tappedOn(world, trick.child("arm2"))) {
        showFrame(world, object, 3, rules.frameKey);
        if (platform::ClipPtr shown = trick.childPtr("stokje"))
            world.tweenFrom(shown, 0.7, {{Prop::ScaleY, 0.5}}, timing(0, Ease::ElasticOut));
        Sounds::playSound("Wand_Appears", 0.8);
        if (rules.wandHint) engine.makeTutorial("drag_wand");
        return Opened::done;
    }
    if (frame == 3 && wand && draggingWand(world, *wand)) {
        if (world.clickedOn(trick.child("hand"))) {
            wand->visible = false;
            showFrame(world, object, 4, rules.frameKey);
            swing(world, trick.childPtr("arm1"), "binnen", 10);
            Sounds::playSound("Woosh2", 0.8);
        } else {
            const platform::Point home =
                world.showVisit().wandStart.value_or(platform::Point{wand->x, wand->y});
            world.tween(wand, 0.3, {{Prop::X, home.x}, {Prop::Y, home.y}});
            trick.setChildIndex(wand.get(), 0);
        }
        return Opened::done;
    }
    if (frame == 4 &&
        (tappedOn(world, trick.child("arm1")) || tappedOn(world, trick.child("arm2")))) {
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
