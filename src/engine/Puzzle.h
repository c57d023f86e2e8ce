#pragma once

#include "WorldItem.h"

namespace engine {

class UnitEngine;
class wereld1;

// A puzzle unit: the handlers of one trick or one office view family, and what they
// remember while its view is shown. The world creates a unit the first time one of its
// rows is routed to in a view and drops it with the view, so every field starts afresh
// on each visit; what must outlast the visit goes into the stores.
//
// A unit reaches the shared services through `world` (`later`, `tween`, `clickedOn`,
// `talkNow`, the toolkit `objects`) and the engine through `engine()`: the stores, the
// inventory, balloons, moves, drags, the random source, the game's sounds
// (`engine().sounds()`) and translations (`engine().language()`). Its handlers have
// the shapes the route tables take:
//   void makeX(const WorldItem& object);                                  // set-up
//   void clickX(const WorldItem& object, int selectedNum, bool release);  // a tap
//   void updateX(const WorldItem& object);                                // every frame
class Puzzle {
public:
    explicit Puzzle(wereld1& owner) : world(owner) {}
    virtual ~Puzzle() = default;
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

protected:
    // The engine showing the view, as units see it (UnitEngine.h). Handlers run only
    // while the view is shown (taps, set-up and frames come from the engine; delayed
    // steps and tweens of a left view are dropped), so it is always there for them.
    UnitEngine& engine() const;

    wereld1& world;
};

} // namespace engine
