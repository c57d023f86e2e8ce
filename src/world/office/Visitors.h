#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// Dorrin, who comes by once the studio's own number has been called after the end
// (view 90, from the storage room): his wig and glasses come off, he talks, and hands
// over his video tape.
class Dorrin : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeDorrin(const WorldItem& object);
    void clickDorrin(const WorldItem& object, int selectedNum, bool release);
    void updateDorrin(const WorldItem& object);

private:
    bool firstTalk_ = false;
    bool secondTalk_ = false;
    int mouthFrames_ = 0;
};

// Ulvard's figure on the shelf (view 103): after his call it holds a cup, and sips.
class Ulvard : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeUlvard(const WorldItem& object);
    void clickUlvard(const WorldItem& object, int selectedNum, bool release);
};

} // namespace engine::office
