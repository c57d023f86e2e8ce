// The clock (view 69): a press on a hand turns it with the pointer while the clockwork
// ticks; let go, both hands spring back to the time they showed.
#include "ClockExhibit.h"

#include "Exhibit.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kPlaque = 1;

} // namespace

void ClockExhibit::makeKlok(const WorldItem& object) {
    if (!object) return;
    labelExhibit(engine().language(), object, kPlaque);
    if (platform::Clip* hand = object->child("wijzer1")) rest1_ = hand->rotation;
    if (platform::Clip* hand = object->child("wijzer2")) rest2_ = hand->rotation;
}

void ClockExhibit::clickKlok(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::ClipPtr hand1 = object->childPtr("wijzer1");
    platform::ClipPtr hand2 = object->childPtr("wijzer2");
    if (!release) {
        for (const platform::ClipPtr& hand : {hand1, hand2}) {
            if (!hand || !world.clickedOn(hand.get())) continue;
            engine().makeDraaiThing(hand);
            engine().sounds().playRadio("Clock", 0.1, true);
            return;
        }
        return;
    }
    platform::TweenOptions spring;
    spring.ease = Ease::ElasticOut;
    if (hand1) world.tween(hand1, 0.5, {{Prop::Rotation, rest1_}}, spring);
    if (hand2) world.tween(hand2, 0.7, {{Prop::Rotation, rest2_}}, spring);
    engine().sounds().stopRadio();
    engine().sounds().playSound("Rattle_Clock", 0.3);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::ClockExhibit>() {
    using namespace words;
    using Unit = office::ClockExhibit;
    static constexpr TapRow taps[] = {{69, 1, PR, always, CLICK(clickKlok)}};
    static constexpr ObjectRow setUp[] = {{69, 1, MAKE(makeKlok)}};
    static constexpr ObjectRow everyFrameAfter[] = {{69, 1, SLIDER}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
