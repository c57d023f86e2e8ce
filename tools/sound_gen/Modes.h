#pragma once

#include "Recipe.h"
#include "audio/Audio.h"

#include <cstdint>

namespace sound_gen {

// A struck object: a short noise tick (the strike, `strike` seconds, its brightness
// set by `hardness` 0..1) rings a bank of resonant modes, each a frequency, the seconds
// it takes to die away by 60 dB, and a gain in dB. `seed` picks the tick's noise, so
// variants of one object sound alike but not the same. Mono, 44.1 kHz.
audio::Audio strikeModes(const Part& part, std::uint64_t seed);

} // namespace sound_gen
