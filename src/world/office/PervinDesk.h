#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// Pervin's desk (view 58, and his desk object 58 on wall 1): empty until he arrives late
// after the show; he hands over the fridge handle he found in the hallway, waits for his
// lunch and plays cards on his desk.
class PervinDesk : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeLegeTafel(const WorldItem& object);
    void clickLegeTafel(const WorldItem& object, int selectedNum, bool release);

private:
    void liftArm(const WorldItem& object);
    void handOverHandle(const WorldItem& object);
    bool speakOfTheDay(const WorldItem& object);
    void say(const WorldItem& object, const char* line);
    bool talking() const;

    bool moving_ = false; // the handle is on its way to the player
};

} // namespace engine::office
