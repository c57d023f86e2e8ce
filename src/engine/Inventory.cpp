// The inventory panel: its slots, giving and taking items, opening and closing.
// The pointer handling is in InventoryInput.cpp.
#include "Inventory.h"

#include "core/BaseClass.h"
#include "managerScreen.h"
#include "platform/Trace.h"
#include "services/Sounds.h"

#include <string>

namespace engine {

using platform::Clip;
using platform::ClipPtr;
using platform::Point;
using platform::Prop;
using platform::TweenOptions;

namespace {

constexpr double kSlide = 0.5; // opening and closing the panel
constexpr double kTurn = 1;    // turning the tab
constexpr double kNudge = 10;  // how far a new item in a hidden column nudges the panel
constexpr double kGrow = 1;    // a new item grows in
constexpr Point kNameBalloon{230, -200};

} // namespace

// Falls back to a drawn rectangle when the library has no panel art. `pijltje_` and `overlay_` are
// plain pointers to children that `panel_` owns; either stays null when the art lacks it, so each
// use checks first. The slots are not built here but in `createInventory`.
Inventory::Inventory(managerScreen& engine) : engine_(engine) {
    panel_ = engine_.main.runtime.library.create("inventoryMC", "inventory");
    if (!panel_) {
        panel_ = Clip::make("inventory");
        panel_->graphics().rect(-76, -186, 380, 404, platform::Color{0x1D1E2C, 0.9});
    }
    pijltje_ = panel_->child("pijltje");
    overlay_ = panel_->child("overlay");
    if (!pijltje_) platform::trace("inventoryMC has no tab pijltje");
    if (!overlay_) platform::trace("inventoryMC has no overlay");
}

Inventory::~Inventory() = default;

// The base options for the panel's tweens, tied to `alive_`. Callers change the ease or add a
// completion on their own copy.
TweenOptions Inventory::owned() const {
    return platform::after(0, platform::Ease::QuadOut, {}, alive_);
}

// Slots fill a column from top to bottom before the next one starts. Slot 8 gives column 1 and row
// 1, so it lies at (36, -82.5).
Point Inventory::slotPosition(int slot) {
    const int column = (slot - 1) / kRij;
    const int row = (slot - 1) % kRij;
    return {-36 + kWidth * column, kHeight * row - 148.5};
}

// Counts the columns after the first: slot 6 gives 0, slot 7 gives 1, slot 13 gives 2 and slot 29
// gives 4.
int Inventory::columnsFor(int highestSlot) {
    return highestSlot > kRij ? (highestSlot - 1) / kRij : 0;
}

// --- building ---

void Inventory::createInventory() {
    // A second call neither builds nor reloads anything.
    if (created()) return;
    panel_->y = kPanelY;
    for (int r = 1; r <= kSlots; ++r) {
        ClipPtr vakje =
            engine_.main.runtime.library.create("inventVakje", "vakje" + std::to_string(r));
        if (!vakje) {
            vakje = Clip::make("vakje" + std::to_string(r));
            vakje->graphics().rect(-32, -30, 64, 60, platform::Color{0x2E3047, 1});
        }
        Point at = slotPosition(r);
        vakje->x = at.x;
        vakje->y = at.y;
        // The alpha is also a rule for input: a release moves an item only to an empty slot that
        // is visible, so slots from 13 on take no moved item until `putItem` has shown them once.
        vakje->alpha = r >= kFirstHidden ? 0 : 1;
        // Below the overlay, which hides the columns of a closed panel.
        const int below = overlay_ ? panel_->childIndex(overlay_) : -1;
        // The overlay's index is read again for each slot, because every insertion below it pushes
        // it up by one. Without an overlay the index is -1 and the slot goes on top.
        if (below >= 0)
            panel_->addChildAt(vakje, below);
        else
            panel_->addChild(vakje);
        vakjes_[static_cast<std::size_t>(r)] = vakje;
    }
    if (pijltje_) {
        pijltje_->x = -36;
        // 66 * 6 * 0.5 + 25 = 223, which is below the middle of the last row at 181.5.
        pijltje_->y = kHeight * kRij * 0.5 + 25;
    }
    if (overlay_) overlay_->x = 0;
    loadInventory(engine_.inventNumArray);
}

void Inventory::loadInventory(std::vector<std::int32_t>& slots) {
    // Index 0 is unused, so 29 slots need 30 entries.
    if (slots.size() <= kSlots) slots.resize(kSlots + 1, 0);
    // Close the gaps: the items keep their order from slot 1 on.
    int next = 1;
    for (int r = 1; r <= kSlots; ++r) {
        std::int32_t number = slots[static_cast<std::size_t>(r)];
        if (number == 0) continue;
        // Clearing before writing matters when the item already lies in place, as both indexes are
        // then the same. `next` is never ahead of `r`, so no unread item is overwritten: 5, 0, 7,
        // 0 becomes 5, 7, 0, 0.
        slots[static_cast<std::size_t>(r)] = 0;
        slots[static_cast<std::size_t>(next++)] = number;
    }
    // Before the slots are built only the stored numbers are closed up; the pictures follow when
    // `createInventory` loads again.
    for (int r = 1; r <= kSlots && created(); ++r) {
        auto& shown = inventArray_[static_cast<std::size_t>(r)];
        if (shown) {
            shown->removeFromParent();
            shown.reset();
        }
        if (int number = slots[static_cast<std::size_t>(r)]; number > 0)
            putItem(number, r, makeItemClip(number, r));
    }
    workOutBreed();
}

// --- what the panel shows ---

int& Inventory::storedNum(int slot) {
    // Grows a short store so that the returned reference exists. The slot itself is not checked,
    // so callers must pass 1 to 29, and a later resize of the store makes the reference invalid.
    std::vector<std::int32_t>& slots = engine_.inventNumArray;
    if (slots.size() <= kSlots) slots.resize(kSlots + 1, 0);
    return slots[static_cast<std::size_t>(slot)];
}

// Reads without growing the store: a slot out of range or past its end counts as empty.
int Inventory::itemIn(int slot) const {
    const std::vector<std::int32_t>& slots = engine_.inventNumArray;
    if (slot < 1 || slot > kSlots || static_cast<std::size_t>(slot) >= slots.size()) return 0;
    return slots[static_cast<std::size_t>(slot)];
}

// Asked for 0, this is true as long as one slot is empty.
bool Inventory::holds(int number) const {
    for (int r = 1; r <= kSlots; ++r)
        if (itemIn(r) == number) return true;
    return false;
}

// Null for a slot out of range and also before the slots are built.
Clip* Inventory::slotClip(int slot) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    return vakjes_[static_cast<std::size_t>(slot)].get();
}

Clip* Inventory::itemClip(int slot) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    return inventArray_[static_cast<std::size_t>(slot)].get();
}

ClipPtr Inventory::makeItemClip(int number, int slot) {
    const std::string name = "item" + std::to_string(slot);
    ClipPtr item = engine_.main.runtime.library.create("inventItem", name);
    if (!item) {
        item = Clip::make(name);
        item->graphics().rect(-20, -20, 40, 40, platform::Color{0x8D99AE, 1});
    } else if (number > item->totalFrames()) {
        platform::trace("inventItem has no picture for item " + std::to_string(number));
    }
    // The item's number is its frame in `inventItem`, and that frame's label is the name
    // `announce` shows.
    item->gotoAndStop(number);
    item->tint = {};
    Point at = slotPosition(slot);
    item->x = at.x;
    item->y = at.y;
    return item;
}

void Inventory::putItem(int number, int slot, const ClipPtr& item) {
    // A new child lands on top of the overlay, so the overlay must be raised again afterwards;
    // otherwise an item in a hidden column would show on the closed panel.
    panel_->addChild(item);
    if (Clip* vakje = slotClip(slot)) vakje->alpha = 1;
    keepOverlayOnTop();
    inventArray_[static_cast<std::size_t>(slot)] = item;
    storedNum(slot) = number;
}

void Inventory::keepOverlayOnTop() {
    if (overlay_) panel_->bringToFront(overlay_);
}

// The highest occupied slot decides, not the number of items: a single item in slot 14 still needs
// 2 extra columns. Call this after a change to the store, since the tab and the opening distance
// depend on `breed_`.
void Inventory::workOutBreed() {
    int highest = 0;
    for (int r = 1; r <= kSlots; ++r)
        if (itemIn(r) != 0) highest = r;
    breed_ = columnsFor(highest);
    if (pijltje_) pijltje_->visible = breed_ > 0;
}

// --- giving and taking ---

bool Inventory::giveItem(int number, int slot) {
    if (number <= 0) return false;
    int target = slot;
    // With all slots taken `target` stays -1 and fails the range test below.
    if (target == -1)
        for (int r = 1; r <= kSlots && target == -1; ++r)
            if (itemIn(r) == 0) target = r;
    if (target < 1 || target > kSlots || itemIn(target) != 0) {
        platform::trace("no free inventory slot for item " + std::to_string(number));
        return false;
    }
    // The item gets no balloon, sound or hint in this case. It may also end up in a lower slot,
    // because the later load closes the gaps.
    if (!created()) {
        // The panel is not built yet: the store keeps the item until it is.
        storedNum(target) = number;
        return true;
    }
    ClipPtr item = makeItemClip(number, target);
    putItem(number, target, item);
    TweenOptions grow = owned();
    grow.ease = platform::Ease::ElasticOut;
    engine_.main.runtime.tweens.from(item, kGrow, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}}, grow);
    announce(*item);
    if (!open_ && target > kRij) nudge();
    workOutBreed();
    engine_.main.sounds().playSound(
        "Pickup" + std::to_string(engine_.main.runtime.random.between(1, 4)), 0.5);
    if (engine_.levelNum == 1) engine_.makeTutorial("inventory");
    return true;
}

// A picture whose frame has no label gets no balloon.
void Inventory::announce(const Clip& item) {
    const std::string name = item.currentLabel();
    if (!name.empty()) engine_.makeWolk(name, kNameBalloon.x, kNameBalloon.y, "none");
}

// The panel is closed and the item went into a column it hides: the panel twitches.
void Inventory::nudge() {
    // Two slides of 0.2 seconds, the second started by the end of the first: from 790 to 780 and
    // back to 790.
    TweenOptions back = owned();
    back.onComplete = [this] {
        engine_.main.runtime.tweens.to(panel_, 0.2, {{Prop::X, startX}}, owned());
    };
    engine_.main.runtime.tweens.to(panel_, 0.2, {{Prop::X, startX - kNudge}}, std::move(back));
}

void Inventory::removeItem(int slot) {
    if (slot < 1 || slot > kSlots) return;
    auto& shown = inventArray_[static_cast<std::size_t>(slot)];
    if (shown) {
        // Compared before the clip is let go, so that the selection does not hold on to a removed
        // item. The engine's `selectedNum` is left alone here; `useItem` and `moveItem` reset it.
        if (shown == selectedItem) selectedItem.reset();
        shown->removeFromParent();
        shown.reset();
    }
    if (selectedPos == slot) selectedPos = -1;
    storedNum(slot) = 0;
    if (Clip* vakje = slotClip(slot)) vakje->gotoAndStop(1);
    workOutBreed();
}

// `inventDown` stays set, as `finishDrag` still has to end the drag; it then finds no clip to send
// home. With nothing held or selected, only the selection is cleared.
void Inventory::useItem() {
    const int slot = inventDown >= 0 ? inventDown : selectedPos;
    if (slot > 0) removeItem(slot);
    selectedItem.reset();
    selectedPos = -1;
    engine_.selectedNum = -1;
}

// --- opening and closing ---

bool Inventory::tabShown() const {
    return pijltje_ && pijltje_->visible;
}

void Inventory::closeAtOnce(double x) {
    platform::Tweens& tweens = engine_.main.runtime.tweens;
    // A slide still running would go on moving the panel away from `x`.
    tweens.killTweensOf(panel_.get());
    startX = x;
    panel_->x = x;
    if (overlay_) {
        tweens.killTweensOf(overlay_);
        overlay_->alpha = 1;
    }
    if (pijltje_) {
        tweens.killTweensOf(pijltje_);
        pijltje_->rotation = 0;
    }
    open_ = false;
}

void Inventory::openInventory() {
    platform::Tweens& tweens = engine_.main.runtime.tweens;
    if (overlay_) tweens.to(overlay_->shared_from_this(), kSlide, {{Prop::Alpha, 0}}, owned());
    if (Clip* engineArt = panel_->parent()) engineArt->bringToFront(panel_.get());
    // The column width is in the panel's own units, so it is scaled: at scale 1 with 2 extra
    // columns the panel goes from 790 to 646.
    const double to = startX - kWidth * breed_ * panel_->scaleX;
    tweens.to(panel_, kSlide, {{Prop::X, to}}, owned());
    if (pijltje_) tweens.to(pijltje_->shared_from_this(), kTurn, {{Prop::Rotation, 180}}, owned());
    // Set at once and not when the slide ends, so presses and releases during the slide already
    // count the further columns.
    open_ = true;
}

void Inventory::closeInventory() {
    platform::Tweens& tweens = engine_.main.runtime.tweens;
    // Returns to `startX` itself, so it ends right even if `breed_` changed while the panel was
    // open.
    tweens.to(panel_, kSlide, {{Prop::X, startX}}, owned());
    if (overlay_) tweens.to(overlay_->shared_from_this(), kSlide, {{Prop::Alpha, 1}}, owned());
    if (pijltje_) tweens.to(pijltje_->shared_from_this(), kTurn, {{Prop::Rotation, 0}}, owned());
    open_ = false;
}

} // namespace engine
