#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The plushies (view 75): each is lifted while pressed and dropped when let go.
class PlushiesExhibit : public Puzzle {
public:
    static constexpr int kPlushies = 4;

    using Puzzle::Puzzle;

    void makePlushies(const WorldItem& object);
    void clickPlushies(const WorldItem& object, int selectedNum, bool release);

private:
    double restY_[kPlushies] = {};
    int lifted_ = -1;
};

} // namespace engine::office
