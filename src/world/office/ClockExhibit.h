#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The clock (view 69): its two hands can be turned, and spring back when let go.
class ClockExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeKlok(const WorldItem& object);
    void clickKlok(const WorldItem& object, int selectedNum, bool release);

private:
    double rest1_ = 0;
    double rest2_ = 0;
};

} // namespace engine::office
