/*
 * Scans a line left to right and writes nonsense in its rhythm: runs of word characters become
 * consonant-vowel pairs, and other characters separate words or pass on as punctuation. One
 * generator state, started from the seed, runs through the whole line, so a sound depends on how
 * many were drawn before it. The text hash shares nothing with that state.
 */
#include "Babble.h"

#include <cctype>

namespace sound_gen {

namespace {

bool isVowel(char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

std::uint64_t next(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

} // namespace

std::uint64_t hashText(const std::string& text, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string babble(const std::string& line, const Speaker& speaker, std::uint64_t seed) {
    const std::string consonants = speaker.consonants.empty() ? "bdm" : speaker.consonants;
    const std::string vowels = speaker.vowels.empty() ? "a" : speaker.vowels;
    // Zero would make the generator return zero forever; setting the low bit prevents that, though
    // seeds 6 and 7 then babble alike.
    std::uint64_t state = seed | 1;
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isalpha(c) || std::isdigit(c) || c >= 0x80) {
            int syllables = 0;
            bool inVowel = false;
            for (; i < line.size(); ++i) {
                unsigned char w = static_cast<unsigned char>(line[i]);
                if (!(std::isalpha(w) || std::isdigit(w) || w >= 0x80 || w == '\'')) break;
                bool v = isVowel(static_cast<char>(w)) || std::isdigit(w);
                // Counts where a vowel group starts: "banana" gives 3, "queue" 1, and "2024" 1
                // because digits pass for vowels.
                if (v && !inVowel) ++syllables;
                inVowel = v;
            }
            if (syllables == 0) syllables = 1;
            if (!out.empty() && out.back() != ' ') out += ' ';
            for (int s = 0; s < syllables; ++s) {
                out += consonants[next(state) % consonants.size()];
                out += vowels[next(state) % vowels.size()];
            }
            // The inner loop already stopped at the first character after the word; advancing
            // again would lose it.
            continue;
        }
        if (c == '.' || c == ',' || c == '?' || c == '!' || c == ';' || c == ':') {
            out += static_cast<char>(c == ';' || c == ':' ? ',' : c);
            out += ' ';
        }
        ++i;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace sound_gen
