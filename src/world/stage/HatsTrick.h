#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <optional>

namespace engine::stage {

// The hats trick (view 16, act 2): Mr Bimlow shoots five hats down from above; then
// things drop one by one, and each must be dropped into the hat of its own number (his
// own hat is number 1).
class HatsTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeHats(const WorldItem& object);
    void clickHats(const WorldItem& object, int selectedNum, bool release);

private:
    void drawGun(platform::Clip& bimlow);
    void shoot(const WorldItem& object, const platform::ClipPtr& bimlow);
    void fire(const WorldItem& object, double rotation);
    void putGunAway(const platform::ClipPtr& bimlow);
    void bringDown(const platform::ClipPtr& hat, int number);
    void dropThing(const WorldItem& object);
    void pickUpThing(const platform::ClipPtr& thing);
    void letGoOfThing(const WorldItem& object, const platform::ClipPtr& thing);
    void putInHat(const WorldItem& object, const platform::ClipPtr& hat, int hatNumber,
                  platform::Clip& thing);
    void sendBack(const platform::ClipPtr& thing);
    bool allHatsDown(const platform::Clip& trick) const;

    int rightInARow_ = 0; // things dropped into their own hats in a row, this visit
    std::optional<platform::Point> thingRest_;
    std::optional<double> handRestY_;
};

} // namespace engine::stage
