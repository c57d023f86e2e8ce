#pragma once

#include <cstdint>
#include <string>

namespace sound_gen {

// How one speaker babbles: the speech synthesiser's voice variant, pitch (0-99) and
// pace (words a minute), and the consonants and vowels their syllables are made of.
struct Speaker {
    std::string variant = "m3";
    int pitch = 50;
    int speed = 160;
    std::string consonants = "bdklmnprst";
    std::string vowels = "aeiou";
};

// A line's babble: a made-up word for every word of the line, with as many syllables
// (one per group of vowels, at least one), built from the speaker's sounds and
// chosen by `seed`, so the same line always babbles the same. The punctuation stays, so
// the synthesiser's pitch still falls through a sentence, rises on "?" and lifts on
// "!". Letters only, in lower case, spaces and punctuation: nothing else reaches the
// synthesiser.
std::string babble(const std::string& line, const Speaker& speaker, std::uint64_t seed);

// FNV-1a: the seeds and the render cache's keys.
std::uint64_t hashText(const std::string& text, std::uint64_t seed = 1469598103934665603ULL);

} // namespace sound_gen
