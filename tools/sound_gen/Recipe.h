#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sound_gen {

constexpr int kRate = 44100;

// Filters and shaping applied to one part of a sound, in this order: highpass,
// lowpass, band, tremolo, tail (silence added at the end), reverb, fades, gain, delay
// (silence added at the start). Zero means "not applied".
struct Effects {
    double highpass = 0;
    double lowpass = 0;
    double bandCenter = 0;
    double bandWidth = 0;
    double tremoloSpeed = 0;
    double tremoloDepth = 0;
    double tail = 0;
    double reverb = 0; // reverberance, 0..100
    double fadeIn = 0;
    double fadeOut = 0;
    double gain = 0; // dB
    double delay = 0;
};

// One step of a note track: a chord (one note is a chord of one), a rest (no
// pitches) or a hit of a noise track.
struct Step {
    double beats = 1;
    std::vector<double> pitches; // Hz
    bool hit = false;
};

struct Track {
    std::string wave = "pluck";
    double gain = 0;       // dB, relative to the other tracks
    double hold = 1;       // the sounding share of each step; the rest is silent
    double release = 0.3;  // the share of the sounding time faded out at its end
    double attack = 0.005; // seconds faded in at the start of each note
    double lowpass = 0;
    double highpass = 0;
    // Score tracks: a General MIDI instrument (0-127), or the drum kit.
    int program = 0;
    bool drums = false;
    double velocity = 90;   // 1-127
    double volume = 100;    // channel volume, 0-127
    double pan = 0;         // -1 left .. 1 right
    double reverbSend = 40; // 0-127
    double chorusSend = 0;  // 0-127
    std::vector<Step> steps;

    double beats() const;
    std::size_t voices() const; // the most pitches any step sounds at once
};

// One resonance of a struck object (see Modes.h).
struct Mode {
    double hertz = 0;
    double decay = 0.1; // seconds to fall by 60 dB
    double gain = 0;    // dB
};

// A recipe for a sound: a tone, a noise, note tracks, a score (note tracks played by
// General MIDI instruments through FluidSynth), struck modes, a committed recording
// (a sample), or a mix of other parts.
struct Part {
    enum class Kind { Tone, Noise, Notes, Score, Modes, Sample, Mix };
    Kind kind = Kind::Tone;
    std::string source;   // the wave of a tone, the colour of a noise, a sample's file name
    double semitones = 0; // a sample's pitch shift (its length stays)
    double from = 0;      // a tone's pitch in Hz, at its start...
    double to = 0;        // ...and at its end (a sweep when they differ)
    double length = 0;    // seconds, for tones and noises
    double tempo = 120;   // beats per minute, for notes
    double loopBeats = 0; // notes: whole bars; 0: as long as the longest track
    double ring = 2;      // scores: seconds the synthesiser plays on after the last beat
    std::vector<Mode> modes;
    double strike = 0.002; // modes: seconds of the noise tick that strikes them
    double hardness = 0.7; // modes: 0 a soft strike (dull), 1 a hard one (bright)
    std::vector<Track> tracks;
    std::vector<Part> parts;
    Effects effects;

    // Seconds of sound before effects that change the length (tail, delay).
    double bodyLength() const;
    // Seconds of the finished part.
    double plannedLength() const;
};

// What the reader found wrong; each message names where.
using Problems = std::vector<std::string>;

// Reads a cue's "make" object; nothing when it is unusable (problems say why).
std::optional<Part> readRecipe(const nlohmann::json& make, const std::string& where,
                               Problems& problems);

// Reads one note track's text, e.g. "C5 E5:0.5 G5+B5:2 - | x" (see docs/sound-cues.md).
std::optional<std::vector<Step>> readSteps(const std::string& text, const std::string& where,
                                           Problems& problems);

// The pitch of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; nothing when it is not one.
std::optional<double> notePitch(const std::string& name);

// Whether a sample's name is a plain file name of the samples folder ("bin.ogg"): no
// folders, no leading dot.
bool plainSampleName(const std::string& name);

} // namespace sound_gen
