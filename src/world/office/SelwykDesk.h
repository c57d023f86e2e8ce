#pragma once

#include "StaffDesk.h"

namespace engine::office {

// Selwyk at his desk (view 65, and his desk object 65 on wall 3): his opening lines and
// his tea, a photo after the show, the deer mask joke after the smoke, his lunch. Also
// the deer mask on the wall (object 18), which he wears for his joke.
class SelwykDesk : public StaffDesk {
public:
    explicit SelwykDesk(wereld1& owner) : StaffDesk(owner, "mid", "Selwyk") {}

    void makeSelwyk(const WorldItem& object);
    void clickSelwyk(const WorldItem& object, int selectedNum, bool release);
    void makeDeermask(const WorldItem& object);

private:
    void maskJoke(const WorldItem& object);
    bool photo(const WorldItem& object);
    void takeTea(const WorldItem& object);
    bool speakOfTheMorning(const WorldItem& object);

    bool praten_ = false; // his lunch line of this visit is spoken
    int step_ = 0;        // his opening lines spoken in this visit
};

} // namespace engine::office
