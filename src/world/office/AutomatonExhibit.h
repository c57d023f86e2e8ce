#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The automaton (view 104): turning its wheel brings three figures out, each at its own
// angle.
class AutomatonExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeAutomata(const WorldItem& object);
    void clickAutomata(const WorldItem& object, int selectedNum, bool release);
    void updateAutomata(const WorldItem& object);

private:
    bool turning_ = false;
};

} // namespace engine::office
