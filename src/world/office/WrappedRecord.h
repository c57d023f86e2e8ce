#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The wrapped record that turns up on the shelf with the guests (view 87): two tapes to
// tear, the paper to tear off, and the record inside.
class WrappedRecord : public Puzzle {
public:
    using Puzzle::Puzzle;

    void clickPlaatCadeau(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
