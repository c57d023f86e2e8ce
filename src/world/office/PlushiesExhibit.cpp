// The plushies (view 75): a press lifts one, the release drops it back with a bounce.
#include "PlushiesExhibit.h"

#include "Exhibit.h"
#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"

#include <string>

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

// Setup stores the height at which each plushie it finds rests, a press raises the one under the
// pointer and keeps its index, and the release tweens that one back to the stored height. restY_
// and lifted_ carry this from call to call, so makePlushies has to run before the first press.
constexpr int kPlushiesPlaque = 7;
constexpr double kLift = 50;

} // namespace

void PlushiesExhibit::makePlushies(const WorldItem& object) {
    if (!object) return;
    labelExhibit(engine().language(), object, kPlushiesPlaque);
    for (int n = 0; n < kPlushies; ++n)
        if (platform::Clip* p = object->child("p" + std::to_string(n))) restY_[n] = p->y;
}

void PlushiesExhibit::clickPlushies(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (platform::ClipPtr vlak = object->childPtr("vlak"))
        engine().makeDragThing(vlak, -1000, 1000, -1000, 1000);
    if (release) {
        // The press lifted nothing, for example because it landed beside the plushies. The mark
        // for this is -1, since 0 is a valid index.
        if (lifted_ < 0) return;
        if (platform::ClipPtr p = object->childPtr("p" + std::to_string(lifted_)))
            world.tween(p, 0.7, {{Prop::Y, restY_[lifted_]}}, platform::after(0, Ease::BounceOut));
        lifted_ = -1;
        return;
    }
    // The first hit wins: where p1 and p2 both lie under the pointer, p1 is lifted.
    for (int n = 0; n < kPlushies; ++n) {
        platform::ClipPtr p = object->childPtr("p" + std::to_string(n));
        if (!p || !world.clickedOn(p.get())) continue;
        lifted_ = n;
        // The target comes from the stored height and not from p->y, so a press during the bounce
        // can't add up: a plushie resting at 200 goes to 150 each time.
        world.tween(p, 0.3, {{Prop::Y, restY_[n] - kLift}});
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.4);
        return;
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::PlushiesExhibit>() {
    using namespace words;
    using Unit = office::PlushiesExhibit;
    static constexpr TapRow taps[] = {{75, 1, PR, always, CLICK(clickPlushies)}};
    static constexpr ObjectRow setUp[] = {{75, 1, MAKE(makePlushies)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
