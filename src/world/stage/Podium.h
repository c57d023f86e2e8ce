#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"
#include "platform/Tweens.h"

#include <optional>
#include <vector>

namespace engine::stage {

// The podium (view 10): the curtain, the act card, Mr Bimlow with the act's trick, the
// glitches before some acts, the first visit's announcement and, after the end of the
// game, the act selection (Podium.cpp, PodiumGlitches.cpp, PodiumOpening.cpp,
// TrickMiniatures.cpp).
class Podium : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makePodium(const WorldItem& object);
    void clickPodium(const WorldItem& object, int selectedNum, bool release);

    // What the podium remembers while it is shown.
    struct Visit {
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
    };
    Visit visit;

private:
    // The glitches of acts 4, 7, 9 and 11 on object 1 of the view; each does nothing
    // while its part is already shown.
    void showProp();
    void showVlieg();
    void showKoffie();
    void showErrorScherm();
    void showHand();
    void addErrorLine(const platform::ClipPtr& screen);
    // The glitch of an act, or null.
    using Glitch = void (Podium::*)();
    static Glitch glitchOf(int act);
    // A tap on one of the glitches' parts; true when one took it.
    bool tapGlitch(platform::Clip& podium);
};

} // namespace engine::stage
