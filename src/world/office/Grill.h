#pragma once

#include "engine/Puzzle.h"

#include <vector>

namespace engine::office {

// The sandwich grill (view 54, `Grill`): the bag of bread gives slices, two toastie places
// take a bottom slice, a filling and a top slice, and the shut lid grills them.
class Grill : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kPlaces = 2;

    void makeGrill(const WorldItem& object);
    void clickGrill(const WorldItem& object, int selectedNum, bool release);

private:
    struct Slice {
        platform::ClipRef clip;
        int number = 0;
        double x = 0, y = 0, rotation = 0;
    };

    void setUpPlaces(const platform::Clip& grill) const;
    void layOutBread();
    bool openOrShut(const WorldItem& object);
    bool buildToastie(const WorldItem& object, int selectedNum);
    bool takeToastie(const WorldItem& object);
    void showSign(const platform::Clip& grill) const;
    platform::ClipPtr draggedSlice() const;
    void useSlice(const platform::ClipPtr& slice);
    int slicesLeft() const;

    std::vector<Slice> slices_;
};

} // namespace engine::office
