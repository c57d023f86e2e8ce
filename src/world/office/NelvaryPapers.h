#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The Nelvary papers (view 88): two loose papers to push about, a folder with hidden
// card 7, and a button that opens the game's page.
class NelvaryPapers : public Puzzle {
public:
    using Puzzle::Puzzle;

    void clickNelvary(const WorldItem& object, int selectedNum, bool release);
};

// Pervin's cards (view 100): cards to push about and the pouch with the tea bag.
class PervinsCards : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeKaartjes(const WorldItem& object);
    void clickKaartjes(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
