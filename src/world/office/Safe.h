#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <array>
#include <deque>

namespace engine {
class UnitEngine;
}

namespace engine::office {

// The safe behind the second painting (view 84): fourteen keys, a handle, and inside the
// second USB stick and a hidden card.
class Safe : public Puzzle {
public:
    using Puzzle::Puzzle;

    // The combination: four of the keys k0 to k13, in this order.
    static constexpr std::array<int, 4> kCombination = {3, 11, 7, 0};

    void makeKluis(const WorldItem& object);
    void clickKluis(const WorldItem& object, int selectedNum, bool release);

private:
    void pressKey(const WorldItem& object);
    void turnHandle(const WorldItem& object, bool release);
    void takeStick(const WorldItem& object);

    std::deque<int> pressed_; // the last four keys pressed
    bool entered_ = false;    // the combination was entered before this press
    bool handleTurned_ = false;
    platform::ClipRef keyDown_;
};

// A safe's door as the stores have it ("kluis": 1 shut, 2 open, 3 emptied); also the small
// safe behind the painting.
void setUpSafeFront(const UnitEngine& engine, platform::Clip& safe);

} // namespace engine::office
