#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The two cards earned by fiddling with the office itself: the fluorescent lamp (wall
// object 11), swung ten times, drops card 11 (object 31, view 101); the three window
// blinds (91, 92, 93) set just so drop card 12 (object 32, view 102).
class LampAndBlinds : public Puzzle {
public:
    using Puzzle::Puzzle;

    void clickTlLamp(const WorldItem& object, int selectedNum, bool release);
    void makeRaam(const WorldItem& object);
    void clickRaam(const WorldItem& object, int selectedNum, bool release);
    void makeCardKlein1(const WorldItem& object);
    void makeCardKlein2(const WorldItem& object);
    void makeCardGround1(const WorldItem& object);
    void makeCardGround2(const WorldItem& object);

private:
    void dropCard(int objectNumber);
    void placeSlats(const WorldItem& object, int stand, double seconds);
    void makeCardObject(const WorldItem& object, int achievement, const char* earnedKey);
};

} // namespace engine::office
