#pragma once

#include "Babble.h"
#include "Recipe.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sound_gen {

// One entry of the cue list (assets/sounds/cues.json, see docs/sound-cues.md).
struct Cue {
    std::string name;
    std::string file;             // below the asset folder, e.g. "sounds/Beep1.wav"
    std::string kind;             // effect, music, ambient, radio or voice
    std::string text;             // the English line of a voice cue
    std::optional<double> length; // seconds of silence when the sound cannot be made
    nlohmann::json make;          // the recipe; null when there is none

    bool isVoice() const { return kind == "voice"; }
    // The loudness in LUFS the finished sound is brought to: its kind's.
    double loudnessTarget() const;
    // How long a silent stand-in lasts: "length", else the recipe's planned length
    // (or its own "length" when it is unusable), else the kind's usual length.
    double silentLength(const std::optional<Part>& recipe) const;
};

// The true peak no finished sound passes, in dBTP.
constexpr double kTruePeakCeiling = -1.0;

// The loudness target of a kind in LUFS; nothing for an unknown kind.
std::optional<double> kindTarget(const std::string& kind);

// The voices of the speakers, by the name their cues start with.
using SpeakerTable = std::map<std::string, Speaker>;

// Reads the cue list, and its speakers into `speakers` when given. Nothing when the
// file cannot be read or is not a cue list; single broken cues are left out. Problems
// name the file and the cue.
std::optional<std::vector<Cue>> readCueList(const std::string& path, Problems& problems,
                                            SpeakerTable* speakers = nullptr);

// True when a cue's file is a plain relative path below the asset folder (no "..",
// not absolute) naming a .wav or .ogg file.
bool usableCueFile(const std::string& file);

} // namespace sound_gen
