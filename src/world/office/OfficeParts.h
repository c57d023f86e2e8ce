#pragma once

// Small pieces that the office's views share: random sound variants and numbers, labels
// filled from the translation table, parts looked up by path, parts put out of the way,
// and lines spoken without a face (tween timings: world/TweenSteps.h; achievements:
// HiddenCards.h).
#include "HiddenCards.h"
#include "engine/WorldItem.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "world/TweenSteps.h"

#include <functional>
#include <string>
#include <string_view>

namespace services {
class Language;
class Sounds;
} // namespace services

namespace engine {
class UnitEngine;
class wereld1;
} // namespace engine

namespace engine::office {

// Where a part that is not there (yet) waits. Hit tests ignore visibility, so a hidden
// part that must not take taps is moved out of the view as well.
inline constexpr double kOutOfView = 10000;

// Random picks, drawn from the game's own source (a unit's engine().random()).
// A cue followed by a random digit from 1 to `variants` ("Woosh" 1 to 10).
std::string anyOf(platform::Random& random, std::string_view cue, int variants);
// A random number in [lo, hi).
double randomIn(platform::Random& random, double lo, double hi);
// A random whole number in [lo, hi].
int randomBetween(platform::Random& random, int lo, int hi);

// The part at a dotted path below `clip` ("popup1.knop"), or null.
platform::ClipPtr partOf(const platform::Clip& clip, std::string_view path);
// The number after `prefix` in a child's name ("ding40" -> 40), or -1 when the name is
// not the prefix followed by digits only.
int numberAfter(std::string_view name, std::string_view prefix);

// A part that is there and not hidden.
bool visible(const platform::ClipPtr& part);
// Hides the part and moves it out of the view.
void putAway(platform::Clip& part);
// True when the part exists, is shown on the stage and the pointer is on it.
bool tappedShown(const wereld1& world, const platform::Clip* part);

// Fits the translation of `key` into the text field at `path` (skipped when missing).
void fitLabel(const services::Language& language, const platform::Clip& clip, std::string_view path,
              std::string_view key);
// Fits a text the player typed into the field at `path`, shown exactly as typed (never
// read as markup).
void fitTyped(const services::Language& language, const platform::Clip& clip, std::string_view path,
              std::string_view text);

// True when all four staff members have eaten their toastie.
bool allHadLunch(const UnitEngine& engine);
// A line with no mouth to move: the black balloon with the key, and the voice line of
// the same name at `volume`.
void sayLine(wereld1& world, const std::string& key, double x, double y, const std::string& side,
             double volume);

// A child clip of a view's object as an object of its own (the kitchen's small coffee
// machine is set up as view 52's machine is).
WorldItem asObject(const platform::ClipPtr& part, int number);

} // namespace engine::office
