#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The bin (view 53, `Vuilnis`, and the bin object 53 on wall 2): a pedal opens the lid,
// the four kinds of rubbish go in, and the storage room's key falls out. The spill of
// the fallen plant is swept up here with the brush.
class Bin : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kWall = 2;

    void makeVuilnis(const WorldItem& object);
    void clickVuilnis(const WorldItem& object, int selectedNum, bool release);

private:
    bool takeCard(const WorldItem& object, bool release);
    bool sweepOrTakeKey(const WorldItem& object, int selectedNum, bool release);
    bool dropRubbish(const WorldItem& object, int selectedNum);
    void dropTheKey(const WorldItem& object);
    void openOrShut(const WorldItem& object, bool release);

    double pedalRest_ = 0;
};

} // namespace engine::office
