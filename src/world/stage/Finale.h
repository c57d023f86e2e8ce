#pragma once

#include "TrickOpening.h"
#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Tweens.h"

namespace engine::stage {

// The finale (view 29, act 20): the hole that swallows Mr Bimlow.
class Finale : public Puzzle {
public:
    explicit Finale(wereld1& owner);

    void makeGat(const WorldItem& object);
    void clickGat(const WorldItem& object, int selectedNum, bool release);

    // For tests: the hole sweeps across the stage.
    bool holeMoving() const { return holeMoving_; }

private:
    void dropBlob(const WorldItem& object, const platform::ClipPtr& blob);
    void tapHole(const WorldItem& object, const platform::ClipPtr& gat);
    void sweep(const platform::ClipPtr& gat);

    TrickOpening opening_;
    bool blobFalling_ = false;
    bool holeMoving_ = false;
    platform::TweenId sweep_ = 0;
};

} // namespace engine::stage
