#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The two paintings on wall 3 (views 82 and 83, and wall objects 82 and 83). The first is
// just a painting; behind the second the safe hides, uncovered after the end by tapping
// the picture five times.
class Paintings : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePainting1(const WorldItem& object);
    void clickPainting1(const WorldItem& object, int selectedNum, bool release);
    void makePainting2(const WorldItem& object);
    void clickPainting2(const WorldItem& object, int selectedNum, bool release);

private:
    int taps_ = 0; // taps on the picture this visit
};

} // namespace engine::office
