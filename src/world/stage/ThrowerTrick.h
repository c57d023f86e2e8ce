#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::stage {

// The thrower (view 40, act 12): Mr Bimlow's arm is a catapult; pulled back and let go,
// it throws a bunny that must land in a hat, three times, while the hat moves further
// away after each catch.
class ThrowerTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeGooier(const WorldItem& object);
    void clickGooier(const WorldItem& object, int selectedNum, bool release);
    void updateGooier(const WorldItem& object);

    // For tests: the catches of this visit, and whether a bunny has died in it.
    int catches() const { return catches_; }
    bool bunnyDied() const { return dood_; }

private:
    void throwBunny(const platform::Clip& trick, double pull);
    void takeHand(platform::Clip& hoedVoor);
    void flyBunny(const platform::Clip& trick, platform::Clip& konijn);
    void land(const platform::Clip& trick, platform::Clip& konijn, const platform::Clip& hat);
    void catchBunny(const platform::Clip& trick, platform::Clip& konijn);
    void showHandInHat(const platform::Clip& trick);
    void win();

    double speedX_ = 0;   // to the right, per frame
    double speedUp_ = 0;  // upward, per frame
    bool inHoed_ = false; // the bunny in the air has gone into the hat
    bool dood_ = false;   // a bunny has died this visit
    bool boo_ = false;    // the crowd has booed this visit
    int catches_ = 0;
};

} // namespace engine::stage
