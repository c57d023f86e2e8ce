#pragma once

#include "audio/Audio.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sound_check {

// What a finished cue must hold (docs/sound-cues.md, "The sound check").
constexpr double kLoudnessTolerance = 1.5; // LU around the kind's target
constexpr double kPeakCeiling = -1.0;      // dBTP
constexpr double kStepLimit = 0.02;        // a jump of the wave at a cut, full scale 1
constexpr double kShortestMusic = 30;      // seconds

// The problems of one finished sound of a kind with the given loudness target: its
// loudness, true peak, the step at its start and end (or, for a loop, at the seam where
// the end runs into the start), and for music its length and channels. Each problem
// names the cue.
std::vector<std::string> checkSound(const audio::Audio& sound, const std::string& name,
                                    const std::string& kind, double target);

// The step where the wave jumps at a loop's seam: how far the first sample lies from
// the line the last two point along, less the largest such jump nearby within the
// sound (a loud high note jumps all the time); 0 when the seam is no rougher than the
// sound around it.
double seamStep(const audio::Audio& sound);

// The licences a recording may have to ship in the game (SPDX names).
bool allowedLicence(const std::string& spdx);

// Every sound file below `folder` (paths relative to `root`, with "/") must have a row
// in the sources list (a Markdown table: file, Debian package, licence, author) with an
// allowed licence; rows naming no file are reported too.
std::vector<std::string> checkSources(const std::filesystem::path& root,
                                      const std::filesystem::path& folder,
                                      const std::filesystem::path& sourcesList);

} // namespace sound_check
