#pragma once

#include "engine/Puzzle.h"

#include <cstddef>

namespace engine::office {

// The rug on wall 3 (object 44). Before the end of the game it hides a sweet wrapper:
// slide the rug aside and the wrapper can be taken. After the end Selwyk and Brannik
// stand on it with a gift box: two lines of thanks, then the box is set down and leads
// to the box itself (view 112).
class RugScene : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeKleed(const WorldItem& object);
    void clickKleed(const WorldItem& object, int selectedNum, bool release);

private:
    void presentTheBox(const WorldItem& object);
    void putTheBoxDown(const WorldItem& object);
    bool takeTheRubbish(const WorldItem& object);
    void slideTheRug(const WorldItem& object);

    std::size_t linesSpoken_ = 0; // per visit: Selwyk's lines said so far
};

} // namespace engine::office
