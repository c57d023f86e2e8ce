#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <vector>

namespace engine::stage {

// The things (view 35, act 9): a row of eight things on a table, the next one to lift
// marked. After each right lift the row shuffles; the player follows the newly marked
// thing and lifts the things in their order. A wrong one hides a bomb, and the row
// starts again from the first; under the last one is Mr Bimlow.
class ThingsTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeSpullen(const WorldItem& object);
    void clickSpullen(const WorldItem& object, int selectedNum, bool release);
    // Lays the row out: in index order, or in a random order with `move` or `start`; with
    // `move` the things slide to their places, else they stand there at once and, unless
    // `start`, drop onto the table.
    void resetSpullen(const WorldItem& object, bool move = false, bool start = false);

private:
    struct Thing {
        platform::ClipPtr clip;
        int number = 0;
        double restY = 0; // where its `binnen` rests
    };

    int step() const;
    void lift(const WorldItem& object, Thing& thing);
    void rightThing(const WorldItem& object, const Thing& thing);
    void explode(const WorldItem& object, const Thing& thing);
    void mark(int number);
    Thing* thingUnder();

    std::vector<Thing> things_; // by number
    bool omhoog_ = false;       // a thing is being lifted
};

} // namespace engine::stage
