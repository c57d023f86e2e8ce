#pragma once

#include "Audio.h"

namespace audio {

// Loudness after ITU-R BS.1770: K-weighted, in LUFS. Sounds of at least `kGatedSeconds`
// are measured by the gated integrated loudness (400 ms blocks, absolute gate -70 LUFS,
// relative gate -10 LU); shorter ones by their K-weighted mean square from the first
// to the last sample within 40 dB of the peak (an RMS level on the same scale).
// Silence gives -100.
constexpr double kGatedSeconds = 1.0;
double loudness(const Audio& sound);

// The true peak in dBTP: the highest sample of the sound oversampled four times.
double truePeak(const Audio& sound);
// The highest sample in dBFS.
double samplePeak(const Audio& sound);

double toDb(double amplitude);
double fromDb(double db);

} // namespace audio
