#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The laptop on the player's desk (view 7), on which the magic show runs: the USB stick
// goes in to publish the game; the screen leads to the keyboard and, after the end, to
// the stage; the second stick plays a teaser.
class Laptop : public Puzzle {
public:
    using Puzzle::Puzzle;
    // A blink cut short by leaving the view leaves the back arrow opaque.
    ~Laptop() override;

    void makeLaptop(const WorldItem& object);
    void clickLaptop(const WorldItem& object, int selectedNum, bool release);

private:
    void blinkTheBackArrow();
    void tapScreen(const WorldItem& object);

    platform::ClipRef blinking_; // the back arrow while it blinks
};

} // namespace engine::office
