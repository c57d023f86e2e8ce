#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The game's sound library: the cue list `sounds/cues.json` in the asset folder, which
// names the sound file of every cue:
//
//     { "cues": { "Beep1": { "file": "sounds/Beep1.wav" }, ... } }
//
// File names are relative to the asset folder; other keys of an entry are for the
// tools that make the sounds and are ignored here. Comments are allowed.
class SoundLibrary {
public:
    // Reads the cue list of an asset folder. False, with a trace line, when the list is
    // missing or broken; the library is then empty and every cue is missing.
    bool load(const std::string& assetDir);
    // Takes the cues of a cue list's text; `source` names it in trace lines.
    bool parse(std::string_view json, const std::string& assetDir, const std::string& source);

    // The path of the cue's sound file, ready for the audio backend; none for a cue
    // the library does not hold. A sound file missing under its listed name is found
    // under the other extension (.ogg for .wav and back), as the build makes them.
    std::optional<std::string> fileFor(const std::string& cue) const;

    bool loaded() const { return loaded_; }
    std::size_t size() const { return files_.size(); }

private:
    std::map<std::string, std::string, std::less<>> files_;
    bool loaded_ = false;
};

} // namespace services
