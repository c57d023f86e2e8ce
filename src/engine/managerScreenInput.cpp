// The room engine's pointer routing and per-frame step.
#include "Hotspots.h"
#include "Inventory.h"
#include "Reachable.h"
#include "core/BaseClass.h"
#include "managerScreen.h"
#include "services/Sounds.h"

namespace engine {

using platform::Clip;
using platform::Prop;

namespace {

bool on(const managerScreen::Arrow& arrow, platform::Point p) {
    return arrow.shown() && arrow.clip->hitTest(p);
}

} // namespace

// The first control under the pointer takes the press, with the panel ahead of the arrows. An
// arrow is only marked and the view leans; the move itself waits for the release.
void managerScreen::mouseDownNow() {
    const platform::Point p = mouse();
    Clip* world = wereld ? wereld->clip().get() : nullptr;
    Clip* panel = inventory->clip().get();
    if (panel && panel->visible && panel->hitTest(p)) {
        inventory->mouseDownNow();
    } else if (on(pijlR, p)) {
        pijlR.clicked = true;
        if (world) main.runtime.tweens.to(wereld->clip(), basicTime, {{Prop::X, placeX - kLean}});
    } else if (on(pijlL, p)) {
        pijlL.clicked = true;
        if (world) main.runtime.tweens.to(wereld->clip(), basicTime, {{Prop::X, placeX + kLean}});
    } else if (on(pijlD, p) && pijlD.clip->alpha > 0) {
        pijlD.clicked = true;
        double lean = 0.95 * startScale;
        if (world)
            main.runtime.tweens.to(wereld->clip(), basicTime,
                                   {{Prop::ScaleX, lean}, {Prop::ScaleY, lean}});
    }
    if (panel && p.x < panel->x - 100 && inventory->isOpen()) inventory->closeInventory();
    // The object under the pointer hears of the press too, also under an arrow or the panel.
    const int kept = keptChanges_;
    // keptByPress_ holds what this press alone changed, since mouseUpNow must judge press and
    // release together when a selected item is offered.
    clickItem(false);
    keptByPress_ = keptChanges_ - kept;
}

void managerScreen::mouseUpNow() {
    const platform::Point p = mouse();
    Clip* panel = inventory->clip().get();
    // Read before any handler runs, as a release handler may end the drag or turn that decides the
    // branch.
    const bool worldControl = drag.worldControl();
    bool refused = false;
    if (panel && p.x > panel->x - kPanelLine && !worldControl) {
        // Right of the panel's line the release is the inventory's, even where it is hidden.
        inventory->mouseUpNow();
        // The press may have leaned the view on an arrow, and a release here makes no move, so the
        // lean is undone.
        turnBack();
    } else if (on(pijlD, p) && pijlD.clip->alpha > 0 && pijlD.clicked) {
        // Each arrow needs press and release on itself; sliding off before letting go cancels the
        // move.
        moveRoom(getPrevious(currentPos));
    } else if (on(pijlR, p) && pijlR.clicked) {
        // No wrap here: from wall 4 this asks for 5, which makePos turns into 1.
        moveRoom(currentPos + 1, 1);
    } else if (on(pijlL, p) && pijlL.clicked) {
        moveRoom(currentPos - 1, 3);
    } else if (drag.draggingInventory()) {
        refused = releaseKeptNothing();
        selectedNum = -1;
    } else if (worldControl && !downItem.expired()) {
        // The release goes to the object that was pressed, even if the pointer has left it, so a
        // dragged or turned part hears its own end. downItem is a weak reference, so nothing is
        // delivered once the clip is gone.
        for (const WorldItem& object : itemArray)
            if (object && object.clip == downItem.lock()) {
                deliver(WorldItem(object), true);
                break;
            }
    } else {
        turnBack();
        // A tap with an item selected offers it to the object tapped, press and release.
        const bool offered = selectedNum > 0;
        // The release is delivered for every tap that pressed an object; the later tests only
        // decide on the refusal. With an item selected, a press that stores a status and a release
        // that does nothing is no refusal.
        if (!clickedItem.expired() && releaseKeptNothing() && offered && keptByPress_ == 0)
            inventory->refuseSelected();
    }
    inventory->finishDrag(refused);
    // Asked afresh, so a drag or turn that a handler began during this release ends here as well.
    if (drag.worldControl()) {
        drag.endDrag();
        drag.endTurn();
        main.sounds().stopRadio();
    }
    // Cleared on every release, or a press on an arrow let go elsewhere would still count at the
    // next release.
    pijlL.clicked = pijlR.clicked = pijlD.clicked = false;
    clickedItem.reset();
}

void managerScreen::turnBack() {
    if (!wereld) return;
    main.runtime.tweens.to(wereld->clip(), basicTime,
                           {{Prop::X, placeX},
                            {Prop::Y, placeY},
                            {Prop::ScaleX, startScale},
                            {Prop::ScaleY, startScale}});
}

// The lowest-numbered object under the pointer decides, and the search stops there. Pressing d4
// and releasing over d7 reaches neither, unless something is being dragged or turned, in which
// case d7 hears the release.
bool managerScreen::clickItem(bool release) {
    const platform::Point p = mouse();
    for (const WorldItem& object : itemArray) {
        if (!object || !object->hitTest(p)) continue;
        bool pressed = object.clip == clickedItem.lock();
        if (!release || pressed || drag.worldControl() || drag.draggingInventory())
            return deliver(WorldItem(object), release);
        return false;
    }
    return false;
}

bool managerScreen::releaseKeptNothing() {
    const int kept = keptChanges_;
    // False also when no object heard the release, so dropping an item on empty ground is not a
    // refusal.
    return clickItem(true) && keptChanges_ == kept;
}

void managerScreen::textTyped(const std::string& text) {
    if (!wereld || nowMoving || text.empty()) return;
    const WorldCall typing(*this);
    wereld->typeText(text);
}

void managerScreen::textErased() {
    if (!wereld || nowMoving) return;
    const WorldCall typing(*this);
    wereld->eraseText();
}

bool managerScreen::deliver(const WorldItem& object, bool release) {
    if (!wereld) return false;
    // The darker half of a fade: the view is on its way out or not in yet.
    if (blackLayer && blackLayer->alpha > 0.5) return false;
    // Set before the scope below, whose end may carry out a pending move: makePos then clears
    // clickedItem, and it must stay cleared. The same move refills itemArray, which is why callers
    // pass a copy of the entry.
    if (!release) clickedItem = object.clip;
    {
        const WorldCall tap(*this);
        wereld->hitItem(currentPos, object, release, selectedNum);
    }
    if (!release) downItem = object.clip;
    return true;
}

// --- drag and turn ---

void managerScreen::makeDragThing(const platform::ClipPtr& part, double minX, double maxX,
                                  double minY, double maxY) {
    drag.makeDragThing(part, mouse(), minX, maxX, minY, maxY);
}

void managerScreen::makeDraaiThing(const platform::ClipPtr& part, double minR, double maxR,
                                   double slow) {
    drag.makeDraaiThing(part, mouse(), minR, maxR, slow);
}

void managerScreen::makeDragInventory(const platform::ClipPtr& item) {
    drag.makeDragInventory(item, mouse());
}

// --- every frame ---

bool managerScreen::fadeShowing() const {
    return (blackLayer && blackLayer->alpha > 0) || main.blackScreen != nullptr;
}

void managerScreen::update() {
    ++tel;
    // The dragged part is moved before the world's own step, so that step sees it where the
    // pointer is now.
    drag.follow(mouse(), stage());
    if (wereld) {
        // Tweens act on the world clip alone, so the frame copies its x and scale each time to
        // lean along with it.
        if (blackFrame) {
            const Clip& world = *wereld->clip();
            blackFrame->x = world.x;
            blackFrame->scaleX = world.scaleX;
            blackFrame->scaleY = world.scaleY;
        }
        const WorldCall frame(*this);
        wereld->update();
    }
    if (hotspots) hotspots->update();
    ++saveIval;
    // The count keeps rising during a fade, so a save that falls due then is made on the first
    // frame after it.
    if (saveIval >= kAutosaveFrames && !fadeShowing()) {
        saveIval = 0;
        main.saveToDisk();
    }
}

} // namespace engine

namespace engine {

void managerScreen::showHotspots(bool on) {
    // The layer is made at the first request to show it and kept afterwards; switching off before
    // that creates nothing.
    if (on && !hotspots) hotspots = std::make_unique<Hotspots>(*this);
    if (hotspots) hotspots->show(on);
}

} // namespace engine

namespace engine {

std::vector<core::ReachablePart> managerScreen::reachable() const {
    return Reachable(*this).all();
}

std::optional<core::ReachablePart> managerScreen::reachableAt(platform::Point p) const {
    if (nowMoving) return std::nullopt; // the view is on its way out
    return Reachable(*this).at(p);
}

bool managerScreen::dragging() const {
    return drag.worldControl() || drag.draggingInventory();
}

} // namespace engine
