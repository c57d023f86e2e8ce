#pragma once

// What every exhibit of the office's museum shares: its plaque, numbered by exhibit.
#include "HiddenCards.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/WorldItem.h"
#include "engine/wereld1.h"
#include "platform/Random.h"

#include <string>

namespace engine::office {

// The exhibit object's plaque "bordje" shows caption `number`.
inline void labelExhibit(const services::Language& language, const WorldItem& object, int number) {
    if (object) makeBordje(language, object->child("bordje"), number);
}

// Plays the part's little animation (frames 2 to the last) once, then shows frame 1.
inline void playOnce(wereld1& world, platform::Clip& part) {
    part.gotoAndPlay(2);
    world.later((part.totalFrames() - 1) / 60.0, [weak = part.weak_from_this()] {
        if (platform::ClipPtr shown = weak.lock()) shown->gotoAndStop(1);
    });
}

} // namespace engine::office
