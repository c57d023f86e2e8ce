// The door (view 30): shown as the art has it; it does nothing.
#include "DoorView.h"

namespace engine::stage {

void DoorView::makeDeur(const WorldItem&) {}

void DoorView::clickDeur(const WorldItem&, int, bool) {}

} // namespace engine::stage
