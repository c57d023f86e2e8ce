// The small finds on the office floor: the chair with its video tape and crumpled paper,
// the knife stuck in the floorboards, and the wrapped gift that leads to its own view.
#include "FloorFinds.h"

#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

// The chair's frames: with the tape on its seat, then without it.
constexpr int kTapeOnTheSeat = 1;
constexpr int kTape = 25;
constexpr int kPaper = 8;
constexpr const char* kPaperTakenKey = "prop_gepakt";
constexpr int kChairWall = 4; // the wall whose chair stands for view 66

// The knife always lies stuck in the floor (frame 2); frame 1, a loose knife, is never
// shown. A tap swings it this far round, and it twangs back.
constexpr int kStuckInTheFloor = 2;
constexpr double kTwangAngle = -14;
constexpr double kUpright = 0;
constexpr double kTwangTime = 0.8;

} // namespace

void Chair::makeStoel(const WorldItem& object) {
    if (!object || engine().getStatus(kPaperTakenKey) == 0) return;
    if (platform::Clip* prop = object->child("prop")) prop->visible = false;
}

void Chair::clickStoel(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    if (object->currentFrame() == kTapeOnTheSeat) {
        platform::ClipPtr tape = object->childPtr("tape");
        if (tape && world.clickedOn(tape.get())) {
            world.objects->getItem(object.clip, tape, kTape, kChairWall);
            return;
        }
    }
    platform::ClipPtr prop = object->childPtr("prop");
    if (prop && prop->visible && world.clickedOn(prop.get()))
        world.objects->getInsideItem(prop, kPaper, kPaperTakenKey);
}

void FloorKnife::makeMesgrond(const WorldItem& object) {
    if (object) object->gotoAndStop(kStuckInTheFloor);
}

void FloorKnife::clickMesgrond(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    object->rotation = kTwangAngle; // from the same swing however often it is tapped
    world.tween(object.clip, kTwangTime, {{Prop::Rotation, kUpright}},
                platform::after(0, Ease::ElasticOut));
    engine().sounds().playSound("Knife_Twang", 0.4);
}

void FloorGift::makeBriefgrond(const WorldItem&) {}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Chair>() {
    using namespace words;
    using Unit = office::Chair;
    static constexpr TapRow taps[] = {
        {W, 66, R, always, MOVE(66)},
        {66, 1, R, always, CLICK(clickStoel)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 66, MAKE(makeStoel)},
        {66, 1, MAKE(makeStoel)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::FloorKnife>() {
    using namespace words;
    using Unit = office::FloorKnife;
    static constexpr TapRow taps[] = {{W, 27, R, always, CLICK(clickMesgrond)}};
    static constexpr ObjectRow setUp[] = {{W, 27, MAKE(makeMesgrond)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::FloorGift>() {
    using namespace words;
    using Unit = office::FloorGift;
    static constexpr ObjectRow setUp[] = {{W, 87, MAKE(makeBriefgrond)}};
    static constexpr UnitDeclaration unit{.setUp = setUp};
    return unit;
}
// clang-format on
