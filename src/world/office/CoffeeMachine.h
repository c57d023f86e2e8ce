#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The coffee machine (view 52, object 1, `Koffie`; the kitchen counter shows a small
// one): a cup and a capsule in, the lever down, and the cup comes out full.
class CoffeeMachine : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeKoffie(const WorldItem& object);
    void clickKoffie(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
