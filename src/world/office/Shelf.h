#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::office {

// The shelf of the studio's games (view 55), its cupboard with two sliding doors (view
// 56) and the shelf as it stands on the wall (object 55): exhibits that lead to their own
// views, a record and a can to take, a hidden card, and the wrapped record after the
// guests have come.
class Shelf : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kExhibits = 150; // ding0 to ding149

    void makeStellage(const WorldItem& object);
    void clickStellage(const WorldItem& object, int selectedNum, bool release);

private:
    void grabDoor(const WorldItem& object);
    void takeRecord(const platform::ClipPtr& record);
    void storeDoors(const WorldItem& object);
    bool onDoor(const WorldItem& object) const;

    double start1_ = 0, start2_ = 0; // where the doors stand when closed
    bool takingRecord_ = false;
};

} // namespace engine::office
