/*
 * Sets up the desk from saved progress and statuses, then turns a released tap into a move to
 * another view. Set-up decides whether the exhibit shows, and the tap handler ignores hidden
 * parts, so before the game has ended a tap here does not open it.
 */
#include "LaptopDesk.h"

#include "LaptopParts.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

constexpr int kLaptopView = 7;
constexpr int kPasswordView = 89;
constexpr int kNelvaryView = 88;

} // namespace

void LaptopDesk::makeTafel(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    if (const platform::ClipPtr nelvary = object->childPtr("nelvary"))
        nelvary->visible = screen.getProgress(keys::kGameEnded) != 0;
    // The small screen follows the same order of phases as the laptop view; with only the USB
    // status set, it shows frame 2.
    if (const platform::ClipPtr small = partOf(*object, "laptop.scherm"))
        small->gotoAndStop(laptopScreenFrame(screen, screen.getStatus(keys::kUsbIn) != 0));
}

void LaptopDesk::clickTafel(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    UnitEngine& screen = engine();
    const auto on = [this, &object](const char* part) {
        const platform::ClipPtr p = object->childPtr(part);
        return visible(p) && world.clickedOn(p.get());
    };
    if (on("laptop"))
        screen.moveRoom(kLaptopView);
    else if (on("briefje"))
        screen.moveRoom(kPasswordView);
    // Tested apart from the chain above, so the exhibit is checked even when the tap has already
    // matched the laptop or the paper.
    if (on("nelvary")) screen.moveRoom(kNelvaryView);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::LaptopDesk>() {
    using namespace words;
    using Unit = office::LaptopDesk;
    static constexpr TapRow taps[] = {{3, 1, R, always, CLICK(clickTafel)}};
    static constexpr ObjectRow setUp[] = {{3, 1, MAKE(makeTafel)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
