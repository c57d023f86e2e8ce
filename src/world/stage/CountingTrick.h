#pragma once

#include "engine/Puzzle.h"
#include "platform/Tweens.h"

#include <optional>

namespace engine::stage {

// The counting trick (view 22, act 5): a hand shows a number, and the player swings Mr
// Bimlow's wand as many times; the counts 1 to 5 in a row win.
class CountingTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeTellen(const WorldItem& object);
    void clickTellen(const WorldItem& object, int selectedNum, bool release);

private:
    void liftHat(const WorldItem& object);
    void showHand(const WorldItem& object);
    void swingWand(const WorldItem& object, const platform::ClipPtr& arm);
    void checkCount(const WorldItem& object);
    void nextNumber(const WorldItem& object, platform::Clip& hand);
    void nod(const platform::ClipPtr& arm);

    std::optional<double> wandRest_; // the wand arm's resting rotation
    std::optional<double> hatArmRest_;
    int swings_ = 0; // the wand's swings since the last count
    platform::TweenId pendingCount_ = 0;
};

} // namespace engine::stage
