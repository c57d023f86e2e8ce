#pragma once

// The opening the balloon trick and the finale share (the crash uses its first step):
// Mr Bimlow lifts his hat, a wand appears, the player puts the wand in his hand, and a
// tap on an arm performs the trick.
#include "engine/WorldItem.h"
#include "platform/Geometry.h"

#include <optional>

namespace engine {

class wereld1;

namespace stage {

enum class Opened {
    nothing, // no step of the opening applied
    done,    // a step applied and the tap is used
    armsUp,  // frame 5: the arms went up; the trick shows what it conjures
};

struct OpeningRules {
    const char* frameKey = nullptr; // the status that stores the trick's frame; null: none
    bool wandHint = false;          // the wand's drag hint
};

// Frames of the opening: 1 hat on, 2 hat lifted, 3 wand out, 4 wand in hand, 5 trick.
// A trick holds one for its visit: it remembers where the wand lay.
class TrickOpening {
public:
    TrickOpening(wereld1& world, OpeningRules rules) : world_(world), rules_(rules) {}
    // Applies the step of the opening that a tap on the trick makes, if any.
    Opened run(const WorldItem& object, bool release);

private:
    Opened pickUpWand(const WorldItem& object, const platform::ClipPtr& wand);
    void dropWand(const WorldItem& object, const platform::ClipPtr& wand);

    wereld1& world_;
    OpeningRules rules_;
    std::optional<platform::Point> wandStart_;
};
// Step one only: a tap on the hat lifts it (frame 2).
bool liftHat(wereld1& world, const WorldItem& object, const char* frameKey);
// Shows and stores a frame of the trick.
void showFrame(wereld1& world, const WorldItem& object, int frame, const char* frameKey);

} // namespace stage
} // namespace engine
