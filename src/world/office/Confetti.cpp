/*
 * Makes confetti pieces and lets them fall. Each new piece sits in a holder: the holder carries
 * the position in the parent, while the piece inside keeps coordinates of its own. A caller gets
 * the holder from addConfetti and reaches the piece through pieceOf, for instance to hand it to
 * driftDown, which animates whatever clip it is given.
 */
#include "Confetti.h"

#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"

#include <algorithm>

namespace engine::office {

namespace {

using platform::ClipPtr;
using platform::Prop;

constexpr double kDriftHeight = 400;
constexpr double kShortest = 0.05; // a fall of no time still takes a frame or so

} // namespace

ClipPtr addConfetti(wereld1& world, platform::Clip& parent, double x, double y) {
    if (!world.attached()) return nullptr;
    ClipPtr piece = world.unitEngine()->library().create("confettiMC", "stukje");
    if (!piece) return nullptr;
    piece->gotoAndStop(randomBetween(world.unitEngine()->random(), 1, piece->totalFrames()));
    ClipPtr holder = platform::Clip::make("confetti");
    holder->x = x;
    holder->y = y;
    holder->addChild(piece);
    parent.addChildAt(holder, 0);
    return holder;
}

ClipPtr pieceOf(const platform::Clip& holder) {
    return holder.childPtr("stukje");
}

void driftDown(wereld1& world, const ClipPtr& piece) {
    if (!piece) return;
    // The place is read before the piece is moved, since it is where the fall must end. A piece at
    // y 100 waits at y -300 until its delay of up to 6 seconds has passed, then falls back to 100.
    const double homeX = piece->x;
    const double homeY = piece->y;
    piece->y = homeY - kDriftHeight;
    piece->x = homeX + randomIn(world.unitEngine()->random(), -50, 50);
    piece->gotoAndStop(randomBetween(world.unitEngine()->random(), 1, piece->totalFrames()));
    piece->rotation = randomIn(world.unitEngine()->random(), 0, 360);
    const double seconds = std::max(kShortest, randomIn(world.unitEngine()->random(), 0, 6));
    world.tween(piece, seconds,
                {{Prop::X, homeX},
                 {Prop::Y, homeY},
                 {Prop::Rotation, randomIn(world.unitEngine()->random(), 0, 600)}},
                platform::after(randomIn(world.unitEngine()->random(), 0, 6)));
}

} // namespace engine::office
