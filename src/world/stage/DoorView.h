#pragma once

#include "engine/Puzzle.h"

namespace engine::stage {

// The door (view 30): a stage door that stands on its own. No act of the show leads here
// and nothing in it answers a tap; its set-up and tap handlers are empty.
class DoorView : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeDeur(const WorldItem& object);
    void clickDeur(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::stage
