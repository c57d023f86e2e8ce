// The inventory panel under the pointer: presses, releases and the end of an item drag.
//
// A press on an item always picks it up (it follows the pointer until the release). What
// the release means depends on how long the press lasted (the engine's frame counter
// `tel`, reset by the press, against the tap limit `telGrens`) and where it ends: a quick
// tap on an item selects or deselects it, a quick tap on an empty slot moves the selected
// item there, a longer drag onto an empty slot moves the dragged item there. A release
// over the view hands the item to the object under the pointer (the engine does that);
// whatever happens, the item then returns to its slot.
#include "Inventory.h"
#include "core/BaseClass.h"
#include "managerScreen.h"
#include "services/Sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace engine {

using platform::Clip;
using platform::Point;
using platform::Prop;

namespace {

constexpr double kBack = 0.3; // a dragged item returns to its slot
// A refused item shakes in its slot: this many swings of this many units, dying away.
constexpr double kShakeSeconds = 0.3;
constexpr double kShakeSwings = 3;
constexpr double kShakeWidth = 5;
constexpr platform::Tint kNoTint{};
constexpr platform::Tint kSilhouette{0x000000, 1};
constexpr int kHeld = 2;
constexpr int kSelected = 3;

} // namespace

bool Inventory::onTab(Point p) const {
    return tabShown() && pijltje_->hitTest(p);
}

int Inventory::slotAt(Point p) const {
    // A closed panel shows the first column only; an open one as many as `breed` adds.
    const int last = open_ ? kRij * (breed_ + 1) : kRij;
    for (int r = std::min(last, kSlots); r >= 1; --r)
        if (Clip* vakje = slotClip(r); vakje && vakje->hitTest(p)) return r;
    return 0;
}

void Inventory::mouseDownNow() {
    closedByPress_ = false;
    if (!panel_->visible || !created()) return;
    const Point p = engine_.mouse();
    const int slot = slotAt(p);
    if (slot == 0 && onTab(p) && open_ && breed_ > 0) {
        closeInventory();
        closedByPress_ = true;
    }
    if (slot == 0) return;

    engine_.tel = 0;
    engine_.main.runtime.tweens.kill(shake_);
    Clip* item = itemClip(slot);
    if (!item) return;
    inventDown = slot;
    engine_.makeDragInventory(item->shared_from_this());
    panel_->bringToFront(item);
    engine_.selectedNum = itemIn(slot);
    Clip& vakje = *slotClip(slot);
    vakje.alpha = 1;
    vakje.gotoAndStop(kHeld);
    item->tint = kNoTint;
    if (selectedPos > 0 && selectedPos != slot) unmarkSelected();
}

void Inventory::mouseUpNow() {
    if (!panel_->visible || !created()) return;
    const Point p = engine_.mouse();
    const int slot = slotAt(p);
    const bool tabPressClosed = closedByPress_;
    closedByPress_ = false;
    if (onTab(p) && !open_) {
        if (!tabPressClosed) openInventory();
        return;
    }
    if (onTab(p) && open_ && slot == 0) closeInventory();
    if (slot == 0 || (!open_ && slot > kRij)) return;

    const Clip& vakje = *slotClip(slot);
    const bool shown = vakje.alpha > 0;
    const bool quick = engine_.tel < engine_.telGrens;
    const bool full = itemIn(slot) != 0;
    if (full && quick && inventDown == slot && shown) {
        if (selectedPos == slot && selectedItem.get() == itemClip(slot))
            deselect();
        else
            select(slot);
    } else if (!full && shown && quick && inventDown == -1 && selectedPos > 0 &&
               itemIn(selectedPos) != 0) {
        moveItem(selectedPos, slot);
    } else if (!full && shown && !quick && inventDown >= 0 && engine_.selectedNum > 0 &&
               itemIn(inventDown) != 0) {
        moveItem(inventDown, slot);
    }
}

void Inventory::select(int slot) {
    if (selectedPos > 0) unmarkSelected();
    Clip* item = itemClip(slot);
    selectedPos = slot;
    selectedItem = item->shared_from_this();
    engine_.selectedNum = itemIn(slot);
    item->tint = kSilhouette;
    slotClip(slot)->gotoAndStop(kSelected);
    announce(*item);
    engine_.main.sounds().playSound(
        "Inventory_Select" + std::to_string(engine_.main.runtime.random.between(1, 3)), 0.5);
}

void Inventory::deselect() {
    unmarkSelected();
    clearSelection();
    engine_.main.sounds().playSound(
        "Inventory_Deselect" + std::to_string(engine_.main.runtime.random.between(1, 3)), 0.5);
}

// The selected slot looks normal again; the selection itself is left as it is.
void Inventory::unmarkSelected() {
    if (Clip* vakje = slotClip(selectedPos)) vakje->gotoAndStop(1);
    if (selectedItem) selectedItem->tint = kNoTint;
}

void Inventory::clearSelection() {
    selectedItem.reset();
    selectedPos = -1;
    engine_.selectedNum = -1;
}

// Moves an item to an empty slot, announced like a new one; nothing is selected after.
void Inventory::moveItem(int from, int to) {
    const int number = itemIn(from);
    if (Clip* vakje = slotClip(from)) vakje->gotoAndStop(1);
    giveItem(number, to);
    removeItem(from);
    clearSelection();
}

void Inventory::finishDrag(bool refused) {
    if (inventDown >= 0) {
        if (Clip* item = itemClip(inventDown)) {
            const Point home = slotPosition(inventDown);
            platform::TweenOptions back = owned();
            if (refused) back.onComplete = refusal(item->shared_from_this(), home);
            engine_.main.runtime.tweens.to(item->shared_from_this(), kBack,
                                           {{Prop::X, home.x}, {Prop::Y, home.y}}, std::move(back));
        }
        Clip* vakje = slotClip(inventDown);
        if (!vakje || vakje->currentFrame() != kSelected) {
            if (vakje) vakje->gotoAndStop(1);
            selectedItem.reset();
            selectedPos = -1;
            engine_.selectedNum = -1;
        }
    }
    keepOverlayOnTop();
    engine_.drag.endInventoryDrag();
    inventDown = -1;
}

void Inventory::refuseSelected() {
    if (selectedPos > 0 && selectedItem) refusal(selectedItem, slotPosition(selectedPos))();
}

// The soft "no" plays now; the returned step shakes the item once it is home.
std::function<void()> Inventory::refusal(const platform::ClipPtr& item, Point home) {
    engine_.main.sounds().playSound("Inventory_Refused", 0.5);
    return [this, item, home] { shake(item, home); };
}

// A quick sideways shake about the slot's middle that dies away and ends there.
void Inventory::shake(const platform::ClipPtr& item, Point home) {
    if (engine_.drag.inventoryItem() == item.get()) return; // picked up again meanwhile
    engine_.main.runtime.tweens.kill(shake_);
    platform::TweenOptions linear = owned();
    linear.ease = platform::Ease::Linear;
    std::weak_ptr<Clip> shaken = item;
    shake_ = engine_.main.runtime.tweens.value(
        0, 1, kShakeSeconds,
        [shaken, home](double t) {
            if (const platform::ClipPtr clip = shaken.lock())
                clip->x = home.x +
                          kShakeWidth * (1 - t) * std::sin(2 * std::numbers::pi * kShakeSwings * t);
        },
        std::move(linear));
}

} // namespace engine
