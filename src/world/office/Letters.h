#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The envelope from the gift box (view 111): a tap opens it, the letter pulled far
// enough out of it unfolds.
class Envelope : public Puzzle {
public:
    using Puzzle::Puzzle;

    void clickEnvelop(const WorldItem& object, int selectedNum, bool release);

private:
    void open(const WorldItem& object);
    void unfold(const WorldItem& object);
};

// The letter from the whiteboard and the fridge (view 110): read as soon as it is seen.
class Letter : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeBrief(const WorldItem& object);
};

} // namespace engine::office
