#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::office {

// The entrance: the door on wall 4 (object 59), where the cake and later the guests
// knock, and the entrance view (59), where the door opens on the cake's cart or on the
// guests, who speak at the door and walk in.
class Entrance : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeIngang(const WorldItem& object);
    void clickIngang(const WorldItem& object, int selectedNum, bool release);
    void makeDelivery(const WorldItem& object);
    void clickDelivery(const WorldItem& object, int selectedNum, bool release);

private:
    void turnHandle(const WorldItem& object, bool release);
    void openDoor(const WorldItem& object);
    void rollCartIn(const platform::ClipPtr& cart);
    void greet(const WorldItem& object);
    void walkIn(platform::Clip& people);
    void walkGuest(platform::Clip& people, const platform::ClipPtr& guest, int index);
    void reachDoorway(int index);

    bool handleTurned_ = false;
    int doorTaps_ = 0;     // the guests' taps at the open door this visit
    bool walking_ = false; // the guests are walking in
    bool cartRolling_ = false;
};

} // namespace engine::office
