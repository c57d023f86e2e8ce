#pragma once

#include "Recipe.h"

#include <string>
#include <vector>

namespace sound_gen {

// FluidSynth and the General MIDI SoundFont it plays scores with; empty when missing.
struct Synth {
    std::string fluidsynth;
    std::string soundfont;
    std::string samples; // the folder of the recordings that sample parts name
};

// Makes a sound from its recipe with sox: one sox run per tone or noise, one per voice
// of a note track (its notes as a sequence of effect chains) and one per mix, all
// 44.1 kHz 32-bit float mono; a score is written as MIDI and played by FluidSynth.
// Parts in between are kept in a work folder and removed when the maker goes.
class SoxMaker {
public:
    // `sox` is the program's path; `stem` names the work files.
    SoxMaker(std::string sox, Synth synth, std::string workFolder, std::string stem);
    ~SoxMaker();
    SoxMaker(const SoxMaker&) = delete;
    SoxMaker& operator=(const SoxMaker&) = delete;

    // Writes the raw sound to the float WAV file `out` (mono, a score at the top in
    // stereo), its peak at -3 dB. False when a run failed (the program has said why on
    // standard error) or a score has no synthesiser.
    bool make(const Part& part, const std::string& out);

private:
    using Args = std::vector<std::string>;

    bool makePart(const Part& part, const std::string& out, const Args& finish);
    bool makeScore(const Part& part, const std::string& out, int channels);
    bool makeVoice(const Part& notes, const Track& track, std::size_t voice,
                   const std::string& out);
    // Mixes files at the given dB gains into `out`, then applies the part's effects.
    bool mix(const std::vector<std::pair<std::string, double>>& inputs, const Part& part,
             const std::string& out, const Args& finish);
    Args effects(const Part& part) const;
    std::string workFile();

    std::string sox_;
    Synth synth_;
    std::string folder_;
    std::string stem_;
    std::vector<std::string> workFiles_;
};

} // namespace sound_gen
