// The engine's inventory operations, as handlers call them.
#include "Inventory.h"
#include "managerScreen.h"

namespace engine {

void managerScreen::setInventory(int itemNumber, int slot) {
    inventory->giveItem(itemNumber, slot);
}

void managerScreen::useItem() {
    inventory->useItem();
}

} // namespace engine
