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
    if (Clip* picture = object->child("binnen"); picture && object->currentFrame() >= kUncovered)
        picture->visible = false;
}

void Paintings::clickPainting2(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    Clip* picture = object->child("binnen");
    if (picture && picture->visible && world.clickedOn(picture->child("vlak"))) ++taps_;
    UnitEngine& e = engine();
    if (object->currentFrame() == 1) {
        if (taps_ < kTapsToUncover || e.getProgress(keys::kGameEnded) == 0) return;
        e.setFrame(object, kUncovered, kPaintingWall);
        if (const ClipPtr slide = object->childPtr("binnen"))
            world.tween(slide, 0.7, {{platform::Prop::Y, kSlidDown}},
                        platform::after(0, platform::Ease::BackIn));
        services::Sounds::playSound("Woosh9", 0.7);
        return;
    }
    if (world.clickedOn(object->child("kluis"))) e.moveRoom(kSafeView);
}

} // namespace engine::office
