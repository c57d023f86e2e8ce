#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <vector>

namespace engine::stage {

// The flower trick (act 4): Mr Bimlow lifts his hat (view 18, `FlowerBimlow`), and a tap
// on his arm leads to the flowers growing out of it (view 19, `Flowers`), which the
// player sorts by dragging them sideways until their kinds read 1 to 6 from the left.
class FlowerTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void clickFlowerBimlow(const WorldItem& object, int selectedNum, bool release);
    void makeFlowers(const WorldItem& object);
    void clickFlowers(const WorldItem& object, int selectedNum, bool release);
    void updateFlowers(const WorldItem& object);

    // The x of a flower's place, counted from 0 at the left.
    static double placeX(int place);
    // The place, among `count`, of the flower let go of at `x` that stood at place `from`:
    // the one whose slot (30 wide, centred on the place) it is let go of in. Exactly
    // between two slots it keeps to the side it came from.
    static int slotAt(double x, int from, int count);
    // How many flowers of `kinds` (read from left to right) stand elsewhere than at the
    // place of their kind: 0 when they read 1, 2, 3, ...
    static int misplaced(const std::vector<int>& kinds);

private:
    void bringOut(const WorldItem& object);
    void pickUp(const WorldItem& object);
    void sortAndPlace(const WorldItem& object, const platform::Clip* letGo);
    void win(const WorldItem& object);
    void orderByX();
    platform::ClipPtr flowerUnderPointer(const platform::Clip& bouquet) const;

    std::vector<platform::ClipPtr> flowers_; // from left to right
    bool won_ = false;
};

} // namespace engine::stage
