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

void managerScreen::removeTutorial() {
    balloons->removeTutorial();
}

void managerScreen::openAchievement(const std::string& name, bool silent) {
    balloons->openAchievement(name, silent);
}

} // namespace engine
