#pragma once

#include "engine/Puzzle.h"
#include "platform/Tweens.h"

#include <deque>

namespace engine::office {

// The television (view 105): three channel buttons; a secret sequence of channels
// brings up the hidden channel and achievement 5.
class TelevisionExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeTv(const WorldItem& object);
    void clickTv(const WorldItem& object, int selectedNum, bool release);

    // For tests: the channels switched on, the last seven.
    const std::deque<int>& pressed() const { return pressed_; }

private:
    bool pressButton(const WorldItem& object, int channel);
    void switchOn(const WorldItem& object, int channel);
    void switchOff(const WorldItem& object);
    void changeImages(const platform::ClipPtr& images);

    std::deque<int> pressed_;
    platform::TweenId images_ = 0;
};

} // namespace engine::office
