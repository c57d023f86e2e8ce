#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <optional>

namespace engine::office {

// The storage room: the lock of its door (view 85), opened with the key from the bin, and
// the room itself (view 86, and the open door on wall 2, object 85) with a record, a
// brush and the box of decorations; after the end Dorrin may wait inside.
class StorageRoom : public Puzzle {
public:
    using Puzzle::Puzzle;

    void clickKlink(const WorldItem& object, int selectedNum, bool release);
    void makeStorage(const WorldItem& object);
    void clickStorage(const WorldItem& object, int selectedNum, bool release);

private:
    void turnHandle(const platform::ClipPtr& handle, double to);
    void openDoor();
    void tapBox(const WorldItem& object, const platform::ClipPtr& box);
    void releaseBalloon(const platform::ClipPtr& box);
    void liftGarland(const WorldItem& object, const platform::ClipPtr& box, int frame);

    bool handleTurned_ = false;
    bool boxBusy_ = false;
    struct Place {
        double x, y;
    };
    std::optional<Place> balloonHome_; // where the box's balloon waits
};

} // namespace engine::office
