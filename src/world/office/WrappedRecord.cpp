// The wrapped record: frame 1 wrapped with two tapes, 2 and 3 with one of them torn, 4
// with both, 5 unwrapped with the record showing, 6 the record taken.
#include "WrappedRecord.h"

#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

constexpr int kGoldRecord = 24;
constexpr int kBothTapes = 4;
constexpr int kUnwrapped = 5;

// Which frame a torn tape leads to from each frame (0: that tape is torn already).
struct Tear {
    int from;
    const char* tape;
    int to;
};
constexpr Tear kTears[] = {
    {1, "plakband1", 2},
    {3, "plakband1", 4},
    {1, "plakband2", 3},
    {2, "plakband2", 4},
};

} // namespace

void WrappedRecord::clickPlaatCadeau(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    UnitEngine& e = engine();
    const int frame = object->currentFrame();
    if (frame == kBothTapes) {
        e.setFrame(object, kUnwrapped);
        e.makeStatus(keys::kGiftRecordOpen);
        engine().sounds().playSound("Paper_Rip", 0.8);
        return;
    }
    if (frame == kUnwrapped) {
        world.objects->getItem(object.clip, object->childPtr("plaat"), kGoldRecord);
        return;
    }
    for (const Tear& tear : kTears) {
        if (tear.from != frame || !world.clickedOn(object->child(tear.tape))) continue;
        e.setFrame(object, tear.to);
        engine().sounds().playSound("Paper_Rip", 0.8);
        return;
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::WrappedRecord>() {
    using namespace words;
    using Unit = office::WrappedRecord;
    static constexpr TapRow taps[] = {
        {W, 87, R, always, MOVE(87)},
        {87, 1, R, always, CLICK(clickPlaatCadeau)},
    };
    static constexpr UnitDeclaration unit{.taps = taps};
    return unit;
}
// clang-format on
