#pragma once

#include "StaffDesk.h"

namespace engine::office {

// Pervin's desk (view 58, and his desk object 58 on wall 1): empty until he arrives late
// after the show; he hands over the fridge handle he found in the hallway, waits for his
// lunch and plays cards on his desk.
class PervinDesk : public StaffDesk {
public:
    explicit PervinDesk(wereld1& owner) : StaffDesk(owner, "right", "Pervin") {}

    void makeLegeTafel(const WorldItem& object);
    void clickLegeTafel(const WorldItem& object, int selectedNum, bool release);

private:
    void liftArm(const WorldItem& object);
    void handOverHandle(const WorldItem& object);

    bool moving_ = false; // the handle is on its way to the player
};

} // namespace engine::office
