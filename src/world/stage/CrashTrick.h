#pragma once

#include "engine/Puzzle.h"

namespace engine::stage {

// The crash (view 33, act 13): the trick that breaks the show.
class CrashTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeCrash(const WorldItem& object);
    void clickCrash(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::stage
