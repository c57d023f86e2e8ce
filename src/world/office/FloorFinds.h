#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The chair (view 66, and object 66 on wall 4): a video tape on its seat and a crumpled
// paper beside it, both to take.
class Chair : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeStoel(const WorldItem& object);
    void clickStoel(const WorldItem& object, int selectedNum, bool release);
};

// The knife on the floor of wall 3 (object 27): stuck in the floorboards, so there is
// nothing to take; a tap makes it twang.
class FloorKnife : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeMesgrond(const WorldItem& object);
    void clickMesgrond(const WorldItem& object, int selectedNum, bool release);
};

// The wrapped gift on the floor of wall 4 (object 87): it only leads to its view.
class FloorGift : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeBriefgrond(const WorldItem& object);
};

} // namespace engine::office
