#pragma once

// The pieces of the show that the podium and the tricks share.
#include "engine/WorldItem.h"
#include "platform/Clip.h"
#include "platform/Tweens.h"
#include "world/TweenSteps.h"

#include <functional>
#include <string>
#include <utility>

namespace services {
class Language;
}

namespace engine {

class wereld1;

namespace stage {

// A cue followed by a random digit from 1 to `variants`.
std::string anyOf(wereld1& world, const std::string& cue, int variants);

// --- the trick miniatures (TrickMiniatures.cpp) ---
// A trick's miniature on Mr Bimlow's clip of the podium, and the view a tap leads to.
struct Miniature {
    platform::ClipPtr clip; // null when the act shows none
    int position = 0;       // 0: the miniature leads nowhere
};
// The miniature a tap on Mr Bimlow finds first.
Miniature tappedMiniature(const platform::Clip& bimlow);
// Sets up the first miniature of the set-up order as its trick shows it now.
void setUpMiniature(wereld1& world, const platform::Clip& bimlow);
// The podium's own miniature: the letters fly about the stage.
void scatterLetters(wereld1& world, const WorldItem& miniature);

// --- the act label (ActLabel.cpp) ---
// "ACT 3", "3 막", "第3幕" by the current language.
std::string actLabel(const services::Language& language, int act);
// Writes the label into the card's `binnen` and fits it.
void writeActLabel(const services::Language& language, platform::Clip& actTxt, int act);

// --- the podium (Podium.cpp) ---
inline constexpr int kPodium = 10;
inline constexpr double kCurtainOpen = 200; // the halves' distance from the middle when open
// The curtain opens on the act: the podium turns to frame 2 and the halves slide apart.
void openCurtain(wereld1& world, const WorldItem& podium);
// The podium turns to frame 2 (stored), the card fades and the halves slide apart.
void partCurtain(wereld1& world, const WorldItem& podium);
// The closed curtain's halves arrive from their open places.
void closeCurtain(wereld1& world, const platform::Clip& podium, double seconds);

// --- the first visit and the act selection (PodiumOpening.cpp) ---
// The narrator opens the show; 13 s later the curtain opens by itself.
void runAnnouncement(wereld1& world, const WorldItem& podium);
// The twenty act buttons over the closed curtain, once the whole game has ended.
void buildActSelection(wereld1& world, const WorldItem& podium);
// A tap on the act selection: true when it chose an act.
bool tapActSelection(wereld1& world, const WorldItem& podium);

} // namespace stage
} // namespace engine
