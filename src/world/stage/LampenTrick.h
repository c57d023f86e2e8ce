#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Tweens.h"

#include <optional>

namespace engine::stage {

// The lamps trick (view 42, act 14): nine lamps hang in three rows over Mr Bimlow. The
// height of his hat chooses the row, his pointing arm the lamp in it, and a swing of
// his wand switches that lamp on or off. All nine lit win the act.
class LampenTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeLampen(const WorldItem& object);
    void clickLampen(const WorldItem& object, int selectedNum, bool release);

    // The lamp a swing switches: 10 x (hat height + 1) plus 1, 2 or 3 for the arm
    // turned right, straight up or left.
    static int chosenLamp(int hatHeight, double armRotation);

    // For tests: the hat's height, 0 (up) to 2 (pulled down).
    int hatHeight() const { return stand_; }

private:
    void swingWand(const WorldItem& object, const platform::ClipPtr& arm);
    void toggleChosenLamp(const WorldItem& object);
    void checkLamps(const WorldItem& object);
    void tapPointingArm(const platform::ClipPtr& arm);
    void tapHat(const WorldItem& object);

    int stand_ = 0;
    std::optional<double> hatRestY_, hatBackRestY_;
    std::optional<double> wandRest_, wandInnerRest_;
    platform::TweenId pendingToggle_ = 0;
};

} // namespace engine::stage
