#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The fake ending (view 81): the show is over and the credits seem to roll.
class FakeEnding : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeEindscherm(const WorldItem& object);
    void clickEindscherm(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
