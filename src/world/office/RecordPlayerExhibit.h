#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The record player (view 67, and on wall 2): records from the inventory are put on,
// played and taken off; the record keeps playing around the office.
class RecordPlayerExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePlatenspeler(const WorldItem& object);
    void clickPlatenspeler(const WorldItem& object, int selectedNum, bool release);
    void updatePlatenspeler(const WorldItem& object);

private:
    void putOn(const WorldItem& object, int item);
    void takeOff(const WorldItem& object);
    void start(const WorldItem& object);
    void stop(const WorldItem& object);
    void turnDisc(const WorldItem& object, bool playing);
};

} // namespace engine::office
