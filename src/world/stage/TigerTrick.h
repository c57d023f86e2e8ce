#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <array>

namespace engine::stage {

// The tiger (view 24, act 6): holding the screen pushes Mr Bimlow's arm down the tiger's
// throat, safe only while its eyes are closed; deep enough, a release lets the hand
// grab the bunny and pull it out.
class TigerTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeTijger(const WorldItem& object);
    void clickTijger(const WorldItem& object, int selectedNum, bool release);
    void updateTijger(const WorldItem& object);

    // For tests: the screen is held.
    bool held() const { return moving_; }

private:
    // A part of Mr Bimlow and where it rests.
    struct Rest {
        platform::ClipRef part;
        double x = 0, y = 0, rotation = 0;
    };
    // Mr Bimlow's parts that lean toward the tiger, then the forearm and the hand.
    enum Part { kLijf, kHoofd, kLinks, kArm, kBinnen, kHand, kParts };

    void rememberRests(const platform::Clip& trick);
    platform::ClipPtr part(Part which) const { return rests_[which].part.lock(); }
    void blink(const platform::ClipPtr& tiger);
    void pushDeeper(platform::Clip& arm);
    void catchBunny(const platform::Clip& trick);
    void bite(const platform::Clip& trick, const platform::ClipPtr& arm);
    void tweenHome(Part which, double seconds);

    std::array<Rest, kParts> rests_{};
    bool moving_ = false; // the screen is held
    double speed_ = 0.3;  // degrees the arm turns per frame while held
};

} // namespace engine::stage
