// The engine's balloon, hint and notice operations, as handlers call them.
#include "Balloons.h"
#include "core/BaseClass.h"
#include "managerScreen.h"
#include "services/Sounds.h"

namespace engine {

void managerScreen::makeWolk(const std::string& text, double x, double y, const std::string& side,
                             const std::string& voice) {
    balloons->makeWolk(text, 1, x, y, side);
    if (!voice.empty()) main.sounds().playSound(voice, 1);
}

void managerScreen::makeWolk(const std::string& text, int look, double x, double y,
                             const std::string& pointer) {
    balloons->makeWolk(text, look, x, y, pointer);
}

void managerScreen::makeTutorial(const std::string& name, double delay) {
    balloons->makeTutorial(name, delay);
}

// moveRoom calls this before its other checks, so a hint goes away even when the move itself is
// dropped.
void managerScreen::removeTutorial() {
    balloons->removeTutorial();
}

// The hint shows on the first wall of the office (level 1, as the inventory's hint) the
// player stands at, before any turn. A player who has turned (also one who turned before
// the hint's delay ran out) knows the arrows, so the hint is then marked as shown and
// never comes.
void managerScreen::offerArrowsHint(bool turned) {
    if (levelNum != 1 || currentPos >= 5) return;
    if (turned)
        makeStatus("tut_arrows", 1);
    else
        makeTutorial("arrows");
}

void managerScreen::openAchievement(const std::string& name, bool silent) {
    balloons->openAchievement(name, silent);
}

} // namespace engine
