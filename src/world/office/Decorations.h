#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <array>

namespace engine::office {

// The party's decorations: the flag garlands (object 21, one pair of walls each) and the
// balloons on the floor (object 9), which fly up when tapped; one of them is special.
class Decorations : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kBalloons = 11; // b0 to b10, each with its shadow s0 to s10

    void makeVlaggetjes(const WorldItem& object);
    void clickVlaggetjes(const WorldItem& object, int selectedNum, bool release);
    void makeBallonnen(const WorldItem& object);
    void clickBallonnen(const WorldItem& object, int selectedNum, bool release);

private:
    struct Rest {
        double x = 0, y = 0, rotation = 0;
    };
    void colourFlags(platform::Clip& garland);
    void hang(const WorldItem& object, int frame);
    void placeBalloon(const WorldItem& object, int n);
    void tapBalloon(const WorldItem& object, int n);
    void land(const WorldItem& object, int n, double x);

    std::array<Rest, kBalloons> rest_{};
    bool specialChosen_ = false;
};

} // namespace engine::office
