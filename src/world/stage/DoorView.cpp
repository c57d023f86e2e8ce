// The door (view 30): shown as the art has it; it does nothing.
#include "DoorView.h"

namespace engine::stage {

void DoorView::makeDeur(const WorldItem&) {}

void DoorView::clickDeur(const WorldItem&, int, bool) {}

} // namespace engine::stage

// ---- What the engine reads of this unit: its rows and where the show needs it ----
#include "engine/UnitDeclaration.h"

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::DoorView>() {
    using namespace words;
    using Unit = stage::DoorView;
    static constexpr TapRow taps[] = {
        {30, ANY, PR, always, CLICK(clickDeur)},
    };
    static constexpr ObjectRow setUp[] = {
        {30, 1, MAKE(makeDeur)},
    };
    static constexpr MiniatureRow miniatures[] = {unprepared("deur", 30)};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .miniatures = miniatures};
    return unit;
}
