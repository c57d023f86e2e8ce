/*
 * Opens and shuts a globe by switching its clip between two frames, and hands out the cup inside.
 * The frame that shows decides which children a tap is tested against. The frame changes first,
 * and the lid belonging to the new frame is then animated into its resting pose. The cup's
 * visibility comes from a stored status, so the wall object and the view share one setup.
 */
#include "Globe.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kShut = 1;
constexpr int kOpen = 2;
constexpr int kCup = 2;
constexpr const char* kCupTakenKey = "kopje_uit_globe";

} // namespace

// Also called by clickGlobe right after opening, so that the cup of the new frame follows the
// status too. A frame without the cup is simply left alone.
void Globe::makeGlobe(const WorldItem& object) {
    if (!object) return;
    if (const platform::ClipPtr cup = object->childPtr("kopje"))
        cup->visible = engine().getStatus(kCupTakenKey) == 0;
}

void Globe::clickGlobe(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    UnitEngine& screen = engine();
    const auto on = [this, &object](const char* part) {
        const platform::ClipPtr p = object->childPtr(part);
        return visible(p) && world.clickedOn(p.get());
    };
    if (object->currentFrame() == kShut) {
        if (!on("klep1")) return;
        screen.setFrame(object, kOpen, kWall);
        makeGlobe(object);
        // The swing starts at rotation 0 and ends at the pose the open frame gives the lid, so the
        // frame has to be set before this lookup.
        if (const platform::ClipPtr lid = object->childPtr("klep2"))
            world.tweenFrom(lid, 0.7, {{Prop::Rotation, 0}}, timing(0, Ease::ElasticOut));
        engine().sounds().playSound("Grill_Open", 0.5);
        return;
    }
    if (on("klep2")) {
        screen.setFrame(object, kShut, kWall);
        if (const platform::ClipPtr lid = object->childPtr("klep1"))
            world.tweenFrom(lid, 0.7, {{Prop::Rotation, 70}}, timing(0, Ease::BounceOut));
        engine().sounds().playSound("Grill_Open", 0.5);
        return;
    }
    // Reached only while open and after the lid test, so where lid and cup overlap the lid wins.
    if (on("kopje")) world.objects->getInsideItem(object->childPtr("kopje"), kCup, kCupTakenKey);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Globe>() {
    using namespace words;
    using Unit = office::Globe;
    static constexpr TapRow taps[] = {
        {W, 78, R, always, MOVE(78)},
        {78, 1, R, always, CLICK(clickGlobe)},
    };
    static constexpr ObjectRow setUp[] = {
        {78, 1, MAKE(makeGlobe)},
        {W, 78, MAKE(makeGlobe)},
    };
    static constexpr TapPart tapParts[] = {{78, 1, 0, 0, "klep1 klep2 kopje"}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .tapParts = tapParts};
    return unit;
}
// clang-format on
