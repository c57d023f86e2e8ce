#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The task board (view 57, and object 57 on wall 3).
class Whiteboard : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeWhiteboard(const WorldItem& object);
    void clickWhiteboard(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
