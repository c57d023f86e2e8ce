#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The kettle (view 52, object 2, `Waterkoker`; the kitchen counter shows a small one):
// the mug under it, a tea bag in the mug, and the kettle tipped over it pours the water.
class Kettle : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeWaterkoker(const WorldItem& object);
    void clickWaterkoker(const WorldItem& object, int selectedNum, bool release);
    void updateWaterkoker(const WorldItem& object);

private:
    double startX_ = 0;    // the kettle at rest
    bool pouring_ = false; // the pouring sound plays
};

} // namespace engine::office
