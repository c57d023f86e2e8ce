// The door (view 30): shown as the art has it; it does nothing.
#include "DoorView.h"

namespace engine::stage {

void DoorView::makeDeur(const WorldItem&) {}

void DoorView::clickDeur(const WorldItem&, int, bool) {}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::DoorView>() {
    using namespace words;
    using Unit = stage::DoorView;
    static constexpr TapRow taps[] = {{30, ANY, PR, always, CLICK(clickDeur)}};
    static constexpr ObjectRow setUp[] = {{30, 1, MAKE(makeDeur)}};
    static constexpr MiniatureRow miniatures[] = {unprepared("deur", 30)};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .miniatures = miniatures};
    return unit;
}
// clang-format on
