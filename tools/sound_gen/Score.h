#pragma once

#include "Recipe.h"

#include <string>

namespace sound_gen {

// Writes a score part (note tracks played by General MIDI instruments) as a Standard
// MIDI File: one channel per track (drum tracks on channel 10), 480 ticks a beat. The
// file runs `ringSeconds` past the score's end so the synthesiser lets the last notes
// and the reverb ring out. False when the file cannot be written.
bool writeMidi(const Part& score, double ringSeconds, const std::string& path);

// The General MIDI note number of a pitch in Hz.
int midiNote(double hertz);

} // namespace sound_gen
