// The room engine's answers to the keyboard's focus and the game controller.
#include "FocusWalk.h"
#include "Inventory.h"
#include "managerScreen.h"
#include "wereld1Routes.h"

namespace engine {

using platform::Clip;

namespace {

bool within(const Clip& part, const Clip& ancestor) {
    for (const Clip* c = &part; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

} // namespace

void managerScreen::reachable(std::vector<Clip*>& parts) {
    if (nowMoving) return;
    reachableParts(*this, parts);
    if (inventory->isOpen())
        for (Clip* item : inventoryItems())
            parts.push_back(item);
}

// A press goes to the first object of the view under it (managerScreen::clickItem).
bool managerScreen::tapReaches(const Clip& part, platform::Point p) const {
    // The arrows and the inventory take a press before the objects under them.
    for (const Arrow* arrow : {&pijlL, &pijlR, &pijlD})
        if (arrow->clip == &part) return true;
    if (const Clip* panel = inventory->clip().get(); panel && panel->visible && panel->hitTest(p))
        return within(part, *panel);
    for (const WorldItem& object : itemArray)
        if (object && object->hitTest(p)) return within(part, *object);
    return true; // an arrow, an item of the inventory
}

Clip* managerScreen::moveArrow(platform::Key direction) {
    const Arrow* shown = direction == platform::Key::Left    ? &pijlL
                         : direction == platform::Key::Right ? &pijlR
                         : direction == platform::Key::Down  ? &pijlD
                                                             : nullptr;
    if (!shown || !shown->shown() || !(shown->clip->alpha > 0)) return nullptr;
    return shown->clip;
}

bool managerScreen::holding() const {
    return drag.worldControl() || drag.draggingInventory();
}

std::optional<platform::Point> managerScreen::turnCentre() const {
    if (const Clip* part = drag.turnPart()) return part->localToGlobal({0, 0});
    return std::nullopt;
}

bool managerScreen::takesText() const {
    for (const routes::TextRow& row : routes::textRows())
        if (routes::matchesPosition(row.position, currentPos)) return true;
    return false;
}

std::vector<Clip*> managerScreen::inventoryItems() {
    std::vector<Clip*> items;
    for (int slot = 1; slot <= Inventory::kSlots; ++slot)
        if (Clip* item = inventory->itemIn(slot) > 0 ? inventory->itemClip(slot) : nullptr)
            items.push_back(item);
    if (!items.empty() && !inventory->isOpen()) inventory->openInventory();
    return items;
}

} // namespace engine
