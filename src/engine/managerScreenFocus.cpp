// The room engine's answers to the keyboard's focus and the game controller.
#include "Inventory.h"
#include "managerScreen.h"
#include "wereld1Routes.h"

namespace engine {

using platform::Clip;

// Gives null for any other key and for an arrow that is hidden or has alpha 0, so on a wall Down
// leads nowhere and in a close-up Left and Right do not.
Clip* managerScreen::moveArrow(platform::Key direction) {
    const Arrow* shown = direction == platform::Key::Left    ? &pijlL
                         : direction == platform::Key::Right ? &pijlR
                         : direction == platform::Key::Down  ? &pijlD
                                                             : nullptr;
    if (!shown || !shown->shown() || !(shown->clip->alpha > 0)) return nullptr;
    return shown->clip;
}

std::optional<platform::Point> managerScreen::turnCentre() const {
    // The part's own origin in stage coordinates, the point to steer a turn around.
    if (const Clip* part = drag.turnPart()) return part->localToGlobal({0, 0});
    return std::nullopt;
}

bool managerScreen::takesText() const {
    for (const routes::TextRow& row : routes::textRows())
        if (routes::matchesPosition(row.position, currentPos)) return true;
    return false;
}

// Slots count from 1 and empty ones are skipped, so positions in the result are not slot numbers.
// Asking also opens a closed panel, but only when there is an item to show.
std::vector<Clip*> managerScreen::inventoryItems() {
    std::vector<Clip*> items;
    for (int slot = 1; slot <= Inventory::kSlots; ++slot)
        if (Clip* item = inventory->itemIn(slot) > 0 ? inventory->itemClip(slot) : nullptr)
            items.push_back(item);
    if (!items.empty() && !inventory->isOpen()) inventory->openInventory();
    return items;
}

} // namespace engine
