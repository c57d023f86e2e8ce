#pragma once

#include "WolkMC.h"
#include "platform/Geometry.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
}

namespace engine {

class managerScreen;
class TutorialMC;
struct Hint;

// The speech balloon, the first-time hints and the achievement notice of the room
// engine. At most one balloon is shown: a new one replaces it at once. The balloon
// belongs to the view (it hangs in the world clip) and goes with it.
//
// A hint is shown once per game: the per-level status "tut_" + name is set when it is
// actually shown (after its delay), so a hint cancelled before that by a move or by
// `removeTutorial` is offered again the next time it is asked for.
class Balloons {
public:
    explicit Balloons(managerScreen& engine);
    ~Balloons();
    Balloons(const Balloons&) = delete;
    Balloons& operator=(const Balloons&) = delete;

    // Shows a balloon in the current view (nothing without a view).
    void makeWolk(const std::string& text, int look, double x, double y,
                  const std::string& pointer);
    void makeTutorial(const std::string& name, double delay);
    void removeTutorial();
    void openAchievement(const std::string& name, bool silent);

    // The balloon shown in the current view, or null.
    WolkMC* wolk() const;
    // The text key of the balloon shown, or empty.
    std::string shownKey() const;
    // The hint clip while a hint is pending or shown, or null.
    platform::Clip* tutorial() const;

private:
    void showWolk(const std::string& text, int look, platform::Point at, const std::string& pointer,
                  WolkMC::Entry entry);
    void showTutorial(const std::string& name);
    platform::Point besideFirstSlot(const Hint& hint) const;

    managerScreen& engine_;
    std::unique_ptr<WolkMC> wolk_;
    std::unique_ptr<TutorialMC> tutorial_;
    // A hint's delayed show passes this token; taking the hint away drops it.
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
};

} // namespace engine
