/*
 * Appends to the caller's list, without clearing it, the clips a tap or drag reaches in the view,
 * each tested for being on stage.
 */
#include "FocusWalk.h"

#include "Hotspots.h"
#include "managerScreen.h"

namespace engine {

using platform::Clip;

void reachableParts(managerScreen& engine, std::vector<Clip*>& parts) {
    const Hotspots reveal(engine); // asked, never shown
    std::vector<const Clip*> declared;
    auto add = [&](const Clip* part) {
        if (part && part->shownOnStage()) parts.push_back(const_cast<Clip*>(part));
    };
    for (const WorldItem& object : engine.itemArray) {
        if (!object || !reveal.reachable(object.num)) continue;
        declared.clear();
        if (!reveal.answeringParts(object, declared)) {
            add(object.clip.get());
            continue;
        }
        // The object's own clip must be on stage before its declared parts count; add then tests
        // each part by itself.
        if (!object->shownOnStage()) continue;
        for (const Clip* part : declared)
            add(part);
    }
    add(engine.drag.dragPart());
    add(engine.drag.turnPart());
    // An arrow at alpha 0 is left out.
    for (const managerScreen::Arrow* arrow : {&engine.pijlL, &engine.pijlR, &engine.pijlD})
        if (arrow->shown() && arrow->clip->alpha > 0) add(arrow->clip);
}

} // namespace engine
