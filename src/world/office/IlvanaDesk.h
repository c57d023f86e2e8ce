#pragma once

#include "StaffDesk.h"
#include "StaffTyping.h"

namespace engine::office {

// Ilvana at her desk (view 63, and her desk object 63 on wall 1): coffee in the
// morning, a toastie at lunch, the piece of cake and the brush she hands over for it,
// her typing, and after the guests a promotion on her screen.
class IlvanaDesk : public StaffDesk {
public:
    explicit IlvanaDesk(wereld1& owner) : StaffDesk(owner, "right", "Ilvana"), typing_(owner) {}

    void makeIlvana(const WorldItem& object);
    void clickIlvana(const WorldItem& object, int selectedNum, bool release);

private:
    bool tapScreen(const WorldItem& object);
    void takeCoffee(const WorldItem& object);
    void takeCake(const WorldItem& object);

    StaffTyping typing_;
    bool praten_ = false; // her morning line of this visit is spoken
};

} // namespace engine::office
