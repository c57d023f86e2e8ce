#include "RequiredContent.h"

#include "ui/AchievementsMC.h"

#include <array>

namespace core {

namespace {

using platform::RequiredSymbol;

// The positions of the level's world: its symbol shows the view of position n on frame n.
constexpr int kWorldPositions = 112;
// The acts of the show, one podium button each.
constexpr int kActs = 20;

constexpr std::array kRequired{
    // the screens: "<screen>ScreenMC" (ScreenTable.cpp)
    RequiredSymbol{"tolvaneScreenMC", "library/screens.json"},
    RequiredSymbol{"startScreenMC", "library/screens.json"},
    RequiredSymbol{"endScreenMC", "library/screens.json"},
    RequiredSymbol{"pauseScreenMC", "library/pause.json"},
    RequiredSymbol{"managerScreenMC", "library/engine.json"},
    // the controller's overlays (BaseClass*.cpp)
    RequiredSymbol{"stopwatchMC", "library/core.json"},
    RequiredSymbol{"sterretjeMC", "library/core.json"},
    RequiredSymbol{"kaderMC", "library/core.json"},
    RequiredSymbol{"cursorMC", "library/core.json", 3}, // "arrow", "hand", "grab"
    RequiredSymbol{"partMC", "library/core.json"},
    // menus and pop-ups (src/ui)
    RequiredSymbol{"iconMC", "library/widgets.json"},
    RequiredSymbol{"achievement_iconMC", "library/widgets.json", ui::AchievementsMC::kCards},
    RequiredSymbol{"soundSliderMC", "library/pause.json"},
    RequiredSymbol{"pijltje_menuMC", "library/pause.json"},
    RequiredSymbol{"playingCardMC", "library/popups.json", ui::AchievementsMC::kCards},
    RequiredSymbol{"creditsLogoMC", "library/popups.json"},
    // the room engine (src/engine)
    RequiredSymbol{"wereld1MC", "library/world/wereld1.json", kWorldPositions},
    RequiredSymbol{"inventoryMC", "library/inventory.json"},
    RequiredSymbol{"inventVakje", "library/inventory.json"},
    RequiredSymbol{"inventItem", "library/inventory.json"},
    RequiredSymbol{"WolkMC", "library/balloons.json"},
    RequiredSymbol{"TutorialMC", "library/balloons.json"},
    RequiredSymbol{"atmosphereMC", "library/balloons.json"},
    // the puzzle units (src/world)
    RequiredSymbol{"podium_knopMC", "library/world/show.json", kActs},
    RequiredSymbol{"veertjeMC", "library/world/stage/duif.json"},
    RequiredSymbol{"confettiMC", "library/world/office/party.json"},
};

} // namespace

std::span<const platform::RequiredSymbol> requiredContent() {
    return kRequired;
}

} // namespace core
