#pragma once

#include "Recipe.h"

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
    // The peak level the made sound is normalised to: "level" of the recipe, or the
    // kind's own.
    double level() const;
    // How long a silent stand-in lasts: "length", else the recipe's planned length
    // (or its own "length" when it is unusable), else the kind's usual length.
    double silentLength(const std::optional<Part>& recipe) const;
};

// Reads the cue list. Nothing when the file cannot be read or is not a cue list;
// single broken cues are left out. Problems name the file and the cue.
std::optional<std::vector<Cue>> readCueList(const std::string& path, Problems& problems);

// True when a cue's file is a plain relative path below the asset folder (no "..",
// not absolute) naming a .wav or .ogg file.
bool usableCueFile(const std::string& file);

} // namespace sound_gen
