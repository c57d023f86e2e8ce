#pragma once

#include "Recipe.h"

#include <string>
#include <vector>

namespace sound_gen {

// Makes a sound from its recipe with sox: one sox run per tone or noise, one per voice
// of a note track (its notes as a sequence of effect chains) and one per mix, all
// 44.1 kHz 16-bit mono. Parts in between are kept in a work folder and removed when
// the maker goes.
class SoxMaker {
public:
    // `sox` is the program's path; `stem` names the work files.
    SoxMaker(std::string sox, std::string workFolder, std::string stem);
    ~SoxMaker();
    SoxMaker(const SoxMaker&) = delete;
    SoxMaker& operator=(const SoxMaker&) = delete;

    // Writes the sound to `out`, normalised to a peak of `level` dB: an Ogg Vorbis file
    // when `out` ends in .ogg, else WAV. False when a sox run failed (sox has said why
    // on standard error).
    bool make(const Part& part, double level, const std::string& out);

private:
    using Args = std::vector<std::string>;

    bool makePart(const Part& part, const std::string& out, const Args& finish);
    bool makeVoice(const Part& notes, const Track& track, std::size_t voice,
                   const std::string& out);
    // Mixes files at the given dB gains into `out`, then applies the part's effects.
    bool mix(const std::vector<std::pair<std::string, double>>& inputs, const Part& part,
             const std::string& out, const Args& finish);
    Args effects(const Part& part) const;
    std::string workFile();

    std::string sox_;
    std::string folder_;
    std::string stem_;
    std::vector<std::string> workFiles_;
};

// Compresses a WAV file into Ogg Vorbis with sox (quality 3: placeholders need no more).
bool encodeOgg(const std::string& sox, const std::string& wav, const std::string& ogg);
bool isOgg(const std::string& path);

} // namespace sound_gen
