#pragma once

#include "StaffTyping.h"
#include "engine/Puzzle.h"

namespace engine::office {

// Ilvana at her desk (view 63, and her desk object 63 on wall 1): coffee in the
// morning, a toastie at lunch, the piece of cake and the brush she hands over for it,
// her typing, and after the guests a promotion on her screen.
class IlvanaDesk : public Puzzle {
public:
    explicit IlvanaDesk(wereld1& owner) : Puzzle(owner), typing_(owner) {}

    void makeIlvana(const WorldItem& object);
    void clickIlvana(const WorldItem& object, int selectedNum, bool release);

private:
    bool tapScreen(const WorldItem& object);
    void takeCoffee(const WorldItem& object);
    void takeCake(const WorldItem& object);
    bool speakOfTheDay(const WorldItem& object);
    void say(const WorldItem& object, const char* line, const char* speaker = "Ilvana");
    bool talking() const;

    StaffTyping typing_;
    bool praten_ = false; // her morning line of this visit is spoken
};

} // namespace engine::office
