#pragma once

#include "engine/Puzzle.h"

#include <map>

namespace engine::office {

// The plant on the kitchen counter (view 92): pulled at it sways back; the fourth pull of
// a visit throws it over, which spills what it hid into the bin's corner.
class Plant : public Puzzle {
public:
    using Puzzle::Puzzle;

    void clickPlant(const WorldItem& object, int selectedNum, bool release);

private:
    void tipOver(const WorldItem& object);
    void pull(const WorldItem& object);
    void letGo(const WorldItem& object);

    int step_ = 0;                                 // pulls completed in this visit
    std::map<const platform::Clip*, double> rest_; // each leaf's own rotation
};

} // namespace engine::office
