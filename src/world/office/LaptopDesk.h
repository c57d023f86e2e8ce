#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The player's desk on wall 3 (object 1, `Tafel`): the small laptop leads to the laptop,
// the paper to the password label; after the end an exhibit lies on it.
class LaptopDesk : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeTafel(const WorldItem& object);
    void clickTafel(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
