// The engine's inventory operations, as handlers call them.
#include "Inventory.h"
#include "managerScreen.h"

namespace engine {

void managerScreen::setInventory(int itemNumber, int slot) {
    ++keptChanges_;
    inventory->giveItem(itemNumber, slot);
}

void managerScreen::useItem() {
    ++keptChanges_;
    inventory->useItem();
}

} // namespace engine
