#include "Bureau.h"

namespace engine::office {

// Nothing on it changes through the day; the smartphone is an object of its own (62).
void Bureau::makeBureau(const WorldItem&) {}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Bureau>() {
    using namespace words;
    using Unit = office::Bureau;
    static constexpr ObjectRow setUp[] = {{W, 61, MAKE(makeBureau)}};
    static constexpr UnitDeclaration unit{.setUp = setUp};
    return unit;
}
// clang-format on
