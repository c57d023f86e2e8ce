#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::stage {

// The switcher (view 34, act 11): a figure of five parts, each dressed in one of four
// sets; each set worn whole lights its lamp, and four lamps win.
class SwitcherTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeWisselaar(const WorldItem& object);
    void clickWisselaar(const WorldItem& object, int selectedNum, bool release);

private:
    void swingWand(const platform::Clip& trick);
    void lightMatchingLamp(const WorldItem& object);
    void win(const WorldItem& object);
};

} // namespace engine::stage
