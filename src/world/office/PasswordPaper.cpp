#include "PasswordPaper.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"

namespace engine::office {

// The label over the code; the code itself is drawn on the paper.
void PasswordPaper::makePasswordPaper(const WorldItem& object) {
    if (object) fitLabel(engine().language(), *object, "txt", "laptop_password");
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::PasswordPaper>() {
    using namespace words;
    using Unit = office::PasswordPaper;
    static constexpr ObjectRow setUp[] = {{89, 1, MAKE(makePasswordPaper)}};
    static constexpr UnitDeclaration unit{.setUp = setUp};
    return unit;
}
// clang-format on
