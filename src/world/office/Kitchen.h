#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The kitchen counter (view 51, `Keuken`, and the kitchen object 51 on wall 2): the
// cupboards and the fridge with what lies in them, the small coffee machine, kettle and
// grill that lead to their own views, and the plant.
class Kitchen : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeKeuken(const WorldItem& object);
    void clickKeuken(const WorldItem& object, int selectedNum, bool release);

private:
    void smokeTheGrill(const platform::Clip& kitchen);
    void rise(const platform::ClipPtr& puff);
    void dressCupboard(const platform::Clip& cupboard) const;
    void dressFridge(const platform::Clip& fridge) const;
    bool tapCupboards(const platform::Clip& kitchen);
    bool takeFromFridge(const platform::Clip& fridge);
    bool fitHandle(const platform::Clip& fridge, int selectedNum);
    bool tapFridgeDoors(const platform::Clip& fridge);
};

} // namespace engine::office
