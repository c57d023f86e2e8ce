#pragma once

#include "StaffDesk.h"
#include "StaffTyping.h"

namespace engine::office {

// Brannik at his desk (view 60, and his desk object 60 on wall 1): a soda for the
// thirsty programmer, his programming problem, the USB stick when it is solved, his
// lunch, and his typing.
class BrannikDesk : public StaffDesk {
public:
    explicit BrannikDesk(wereld1& owner) : StaffDesk(owner, "left", "Brannik"), typing_(owner) {}

    void makeBrannik(const WorldItem& object);
    void clickBrannik(const WorldItem& object, int selectedNum, bool release);

private:
    bool drinkSoda(const WorldItem& object, int selectedNum);
    void chug(const WorldItem& object);
    void handOverStick(const WorldItem& object);
    void sayLater(const platform::ClipPtr& head, const char* line);

    StaffTyping typing_;
    bool drinken_ = false; // he has drunk the soda in this visit
    bool praten_ = false;  // he has said how refreshing it was
    int step_ = 0;         // his lines of this visit while he waits for the drinks
};

} // namespace engine::office
