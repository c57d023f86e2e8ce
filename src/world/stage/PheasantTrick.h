#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

namespace engine::stage {

// The pheasant (view 47, act 17): Mr Bimlow offers the bird lady flowers one after
// another; she takes four kinds and shoots at him for any other.
class PheasantTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePheasant(const WorldItem& object);
    void clickPheasant(const WorldItem& object, int selectedNum, bool release);

    // For tests: the kind of flower Mr Bimlow offers next (the offer count).
    int offer() const { return offer_; }

private:
    bool dragging(const platform::Clip& bloem) const;
    void pickUp(const WorldItem& object, const platform::ClipPtr& bloem);
    void putBack(const WorldItem& object, platform::Clip& bloem);
    void hand(const WorldItem& object, platform::Clip& bloem);
    void throwAway(const WorldItem& object, const platform::ClipPtr& bloem);
    void accepted(const WorldItem& object);
    void shoot(const WorldItem& object);
    void bringHeadBack(const WorldItem& object);
    void resetArms(const WorldItem& object, bool hersToo);

    int offer_ = 1;
    platform::Point bloemHome_;
    platform::Point hoedHome_;
    double hoedTurn_ = 0;
    double headHomeY_ = 0;
};

} // namespace engine::stage
