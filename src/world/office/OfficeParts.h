#pragma once

// Small pieces that many office views of the afternoon share: parts put out of the way,
// random cues and numbers, achievements won, lines spoken without a face.
#include "platform/Clip.h"

#include <string>

namespace engine {
class managerScreen;
class wereld1;
} // namespace engine

namespace engine::office {

// Where a part that is not there (yet) waits. Hit tests ignore visibility, so a hidden
// part that must not take taps is moved out of the view as well.
inline constexpr double kOutOfView = 10000;

// Hides the part and moves it out of the view.
void putAway(platform::Clip& part);
// True when the part exists, is shown on the stage and the pointer is on it.
bool tappedShown(const wereld1& world, const platform::Clip* part);

// A cue followed by a random number from 1 to `variants` ("Woosh" 1 to 10).
std::string anyOf(wereld1& world, const std::string& cue, int variants);
// Uniform in [lo, hi).
double randomRange(wereld1& world, double lo, double hi);
// Uniform whole number in [lo, hi].
int randomBetween(wereld1& world, int lo, int hi);

// Wins achievement `number`: its progress key and the star's notice.
void unlockAchievement(managerScreen& engine, int number);
// True when all four staff members have eaten their toastie.
bool allHadLunch(const managerScreen& engine);

// A line with no mouth to move: the black balloon with the key, and the voice line of
// the same name at `volume`.
void sayLine(wereld1& world, const std::string& key, double x, double y, const std::string& side,
             double volume);

} // namespace engine::office
