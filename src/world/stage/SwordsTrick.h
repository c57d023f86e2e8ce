#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"
#include "platform/Tweens.h"

#include <array>
#include <vector>

namespace engine::stage {

// The four slots of the swords' box, each with the sword that belongs in it (0: empty).
using SwordSlots = std::array<int, 4>;
inline constexpr SwordSlots kRightSwords = {5, 2, 7, 3};
// How far the swords in the slots are from the right ones: the sum over the slots of the
// distance between the sword's number and the right one (an empty slot counts as 0).
int swordsWrongBy(const SwordSlots& slots);
// How long Mr Bimlow is in pain for an arrangement that is wrong by `wrongBy`.
double painSeconds(int wrongBy);

// The swords (view 28, act 8): Mr Bimlow stands in a box with four slots; the player
// pushes swords from the rack into them. Every wrong arrangement hurts him, the longer
// the more wrong it is; the right four end the act.
class SwordsTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeSwords(const WorldItem& object);
    void clickSwords(const WorldItem& object, int selectedNum, bool release);

    // For tests: what the slots hold.
    const SwordSlots& slots() const { return slots_; }

private:
    struct Sword {
        platform::ClipPtr clip;
        int number = 0;
        platform::Point home; // its place on the rack
    };

    void bringDown();
    void pickUp(const WorldItem& object, Sword& sword);
    void drop(const WorldItem& object, Sword& sword);
    void test(const WorldItem& object);
    void easePain(platform::Clip* head);
    Sword* swordUnder();
    Sword* dragged();

    std::vector<Sword> swords_;
    SwordSlots slots_{};
    bool win_ = false;
    platform::TweenId painTimer_ = 0;
};

} // namespace engine::stage
