#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The globe (view 78, and the globe object 78 on wall 3): its top half opens on a bar
// with a cup in it, the cup for the coffee.
class Globe : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kWall = 3;

    void makeGlobe(const WorldItem& object);
    void clickGlobe(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
