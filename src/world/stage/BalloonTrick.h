#pragma once

#include "TrickOpening.h"
#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <functional>

namespace engine::stage {

// The balloon trick (view 11, act 1).
class BalloonTrick : public Puzzle {
public:
    explicit BalloonTrick(wereld1& owner);

    void makeBalloon(const WorldItem& object);
    void clickBalloon(const WorldItem& object, int selectedNum, bool release);

    // For tests: the balloons popped in order so far, and whether they are coming back.
    int popped() const { return popped_; }
    bool returning() const { return returning_; }

private:
    void arrive(const platform::ClipPtr& balloon, std::function<void()> then = {});
    void bringAllOut(const platform::Clip& trick);
    void pop(const WorldItem& object, const platform::ClipPtr& balloon, int number);
    void startOver(const platform::Clip& trick);
    void win(const WorldItem& object);

    TrickOpening opening_;
    int popped_ = 0;
    bool returning_ = false;
};

} // namespace engine::stage
