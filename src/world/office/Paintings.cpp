/*
 * Runs the two paintings, of which only the second reacts to taps. Its object's frame is the state
 * that set-up and taps share: on frame 1 taps on the picture are counted, and from frame 2 on the
 * picture is hidden at set-up and the safe behind it can be tapped. The counter matters only until
 * that frame change.
 */
#include "Paintings.h"

#include "Safe.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;

constexpr int kPaintingWall = 3;
constexpr int kSafeView = 84;
constexpr int kTapsToUncover = 5;
constexpr int kUncovered = 2;
constexpr double kSlidDown = 480; // where the picture slides to, off the safe and the view

} // namespace

void Paintings::makePainting1(const WorldItem&) {}

void Paintings::clickPainting1(const WorldItem&, int, bool) {}

void Paintings::makePainting2(const WorldItem& object) {
    if (!object) return;
    if (Clip* smallSafe = object->child("kluis")) setUpSafeFront(engine(), *smallSafe);
    // The slide in clickPainting2 plays only at the moment of uncovering; when an uncovered
    // painting is set up again, the picture is simply hidden.
    if (Clip* picture = object->child("binnen"); picture && object->currentFrame() >= kUncovered)
        picture->visible = false;
}

void Paintings::clickPainting2(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    Clip* picture = object->child("binnen");
    // Counted before the limit is tested, so the fifth tap itself uncovers the safe: after four, 4
    // < 5 still returns. Taps beside vlak do not count.
    if (picture && picture->visible && world.clickedOn(picture->child("vlak"))) ++taps_;
    UnitEngine& e = engine();
    if (object->currentFrame() == 1) {
        if (taps_ < kTapsToUncover || e.getProgress(keys::kGameEnded) == 0) return;
        e.setFrame(object, kUncovered, kPaintingWall);
        // Looked up again after the frame change, so the tween gets the child that belongs to the
        // new frame.
        if (const ClipPtr slide = object->childPtr("binnen"))
            world.tween(slide, 0.7, {{platform::Prop::Y, kSlidDown}},
                        platform::after(0, platform::Ease::BackIn));
        engine().sounds().playSound("Woosh9", 0.7);
        // The tap that uncovers the safe stops here, so entering the safe's view takes another
        // one.
        return;
    }
    if (world.clickedOn(object->child("kluis"))) e.moveRoom(kSafeView);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Paintings>() {
    using namespace words;
    using Unit = office::Paintings;
    static constexpr TapRow taps[] = {
        {W, 82, R, always, MOVE(82)},
        {W, 83, R, always, MOVE(83)},
        {82, 1, R, always, CLICK(clickPainting1)},
        {83, 1, R, always, CLICK(clickPainting2)},
    };
    static constexpr ObjectRow setUp[] = {
        {82, 1, MAKE(makePainting1)},
        {W, 82, MAKE(makePainting2)},
        {83, 1, MAKE(makePainting2)},
        {W, 83, MAKE(makePainting2)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
