#pragma once

// What the laptop's views share: the screen for the phase of the day, the buttons of
// the pop-up windows, and the progress bar of publishing and compiling.
#include "platform/Clip.h"

#include <functional>

namespace services {
class Language;
} // namespace services

namespace engine {
class UnitEngine;
class wereld1;
} // namespace engine

namespace engine::office {

// The laptop's screen frames, latest phase first: the second stick in (its Simplified
// Chinese variant), after the end of the game, after the show, the stick in, before it.
inline constexpr int kScreenBeforeStick = 1;
inline constexpr int kScreenStickIn = 2;
inline constexpr int kScreenAfterShow = 3;
inline constexpr int kScreenAfterEnd = 4;
inline constexpr int kScreenSecondStick = 5;
inline constexpr int kScreenSecondStickChinese = 6;

// The frame of the laptop's screen now; `stickIn` says whether the stick is in (the
// desk reads it from the status, the laptop from its own recorded frame).
int laptopScreenFrame(const UnitEngine& engine, bool stickIn);

// A button (frame 1 up, 2 pressed) pressed and let go, with the mouse's clicks.
void pressButton(const UnitEngine& engine, const platform::ClipPtr& button);
void releaseButton(const UnitEngine& engine, const platform::ClipPtr& button);
// A pressed button back up, with the click, when it is pressed.
void raiseButton(const UnitEngine& engine, const platform::ClipPtr& button);

// The bar `inner` (the pop-up's "bar.binnen") empties in 21 steps of 0.147 s; when it
// is empty `done` runs and "Game_Published" plays. Dropped when the view is left.
void runProgressBar(wereld1& world, const platform::ClipPtr& inner, std::function<void()> done);

} // namespace engine::office
