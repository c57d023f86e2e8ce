#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::office {

// The small cake on its cart (object 5 on wall 2): rolled in from the entrance, pushed
// along the wall in three taps and dropped onto the table with the fourth; then a tap
// leads to the party view.
class CakeCart : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeCake(const WorldItem& object);
    void clickSmallCake(const WorldItem& object, int selectedNum, bool release);

private:
    void roll(const WorldItem& object, int to);
    void drop(const WorldItem& object);

    bool moving_ = false;
};

// The cake's set-up, the same on the wall and in the party view: where the cart and the
// cake stand, the cake's frame and its lit candles.
void setUpCake(wereld1& world, const WorldItem& object);

} // namespace engine::office
