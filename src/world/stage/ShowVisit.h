#pragma once

// What the stage remembers for one visit of a view: the world object is built anew at
// every move, and so is this. Nothing here outlasts the view; what must last is in the
// stores.
#include "engine/WorldItem.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"
#include "platform/Tweens.h"

#include <optional>
#include <vector>

namespace engine {

class wereld1;

namespace stage {

struct ShowVisit {
    // --- the podium ---
    bool geblokt = false; // the opening announcement runs: taps are ignored
    int spotRound = 0;    // the spotlight's wander of this number runs
    bool gek = false;     // a glitch has been shown in this visit
    bool gekozen = false; // an act has been chosen in the act selection
    platform::ClipRef levelselect;
    std::vector<platform::ClipRef> levelselectKnoppen;
    std::optional<double> koffieStartX;
    std::optional<platform::Point> handStart;
    bool errorTapped = false; // the error screen has had its first tap
    bool vliegWeg = false;    // the fly has flown off
    int errorLines = 0;
    // Where each scattered letter of the letters miniature belongs.
    struct Place {
        platform::ClipRef part;
        platform::Point at;
    };
    std::vector<Place> letterPlaces;

    // --- the tricks ---
    int step = 0;        // balloons popped in order
    bool moving = false; // the balloons are coming back
    std::optional<platform::Point> wandStart;
    bool blobFalling = false;
    bool gatMoving = false;
    platform::TweenId sweep = 0;
};

} // namespace stage
} // namespace engine
