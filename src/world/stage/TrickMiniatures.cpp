// Mr Bimlow's clip on the podium shows one frame per act, and each frame holds the
// miniature of that act's trick, as the trick declares it (`MiniatureRow`). The miniature
// is set up by the trick's own set-up (which knows it is on the podium by the position)
// or a step the trick names, and a tap on Mr Bimlow leads to the trick's view.
#include "Podium.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "engine/wereld1Routes.h"
#include "platform/Random.h"

#include <string>

namespace engine::stage {

using routes::MiniatureRow;

// The letters fly about the stage; each remembers where it belongs.
void scatterLetters(wereld1& world, const WorldItem& miniature) {
    platform::Random& random = world.unitEngine()->random();
    for (int n = 0; n < 20; ++n) {
        platform::Clip* letter = miniature->child("l" + std::to_string(n));
        if (!letter) continue;
        world.unit<Podium>().visit.letterPlaces.push_back(
            {letter->weak_from_this(), {letter->x, letter->y}});
        letter->x = random.range(-50, 550);
        letter->y = random.range(-400, -100);
    }
}

Miniature tappedMiniature(const platform::Clip& bimlow) {
    for (const MiniatureRow& row : routes::miniatureRows())
        if (platform::ClipPtr clip = bimlow.childPtr(row.child)) return {clip, row.lead};
    return {};
}

void setUpMiniature(wereld1& world, const platform::Clip& bimlow) {
    for (const MiniatureRow& row : routes::miniatureRows()) {
        if (row.preparation == MiniatureRow::Preparation::none) continue;
        platform::ClipPtr clip = bimlow.childPtr(row.child);
        if (!clip) continue;
        WorldItem miniature;
        miniature.clip = clip;
        miniature.startX = clip->x;
        miniature.startY = clip->y;
        miniature.startScale = clip->scaleX;
        if (row.preparation == MiniatureRow::Preparation::own)
            row.prepare(world, miniature);
        else
            world.setUpAs(row.lead, miniature);
        return;
    }
}

} // namespace engine::stage
