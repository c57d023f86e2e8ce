#pragma once

#include <string>

namespace sound_gen {

// Writes a 44.1 kHz 16-bit mono PCM WAV file of silence, `seconds` long (at least one
// sample). False when the file cannot be written.
bool writeSilentWav(const std::string& path, double seconds);

// True when a file is a stand-in written by writeSilentWav (a WAV file with nothing
// but zeros after its header), so it is made again once the tools are there.
bool isSilentWav(const std::string& path);

} // namespace sound_gen
