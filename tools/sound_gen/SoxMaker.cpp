#include "SoxMaker.h"

#include "Babble.h"
#include "Modes.h"
#include "Process.h"
#include "Score.h"
#include "audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace sound_gen {

namespace {

using Args = std::vector<std::string>;

std::string num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

long long toSamples(double seconds) {
    return std::llround(seconds * kRate);
}

// A length in samples, as sox reads it ("11025s").
std::string samples(long long count) {
    return std::to_string(count) + "s";
}

// Every run repeats itself exactly: sox's random numbers start from the same seed (-R)
// and nothing is dithered (-D); work files are 32-bit float, so nothing is rounded.
Args soxRun(const std::string& sox) {
    return {sox, "-V1", "-R", "-D"};
}

const Args kFloatOut = {"-e", "floating-point", "-b", "32"};

// The source of every generated stretch: sox's null input at the output's format.
Args generated(const std::string& sox, const std::string& out) {
    Args args = soxRun(sox);
    for (const char* a : {"-r", "44100", "-c", "1", "-n"})
        args.emplace_back(a);
    args.insert(args.end(), kFloatOut.begin(), kFloatOut.end());
    args.push_back(out);
    return args;
}

std::string synthSource(const std::string& waveOrNoise) {
    if (waveOrNoise == "white" || waveOrNoise == "pink" || waveOrNoise == "brown")
        return waveOrNoise + "noise";
    return waveOrNoise;
}

// The samples a part's sound has before its tail and delay, exactly as it is made:
// note edges are rounded to samples from the start, mixes last as their longest part.
long long bodySamples(const Part& part) {
    switch (part.kind) {
    case Part::Kind::Tone:
    case Part::Kind::Noise:
    case Part::Kind::Modes:
    case Part::Kind::Sample:
        return std::max(1LL, toSamples(part.length));
    case Part::Kind::Notes:
    case Part::Kind::Score:
        return toSamples(part.bodyLength());
    case Part::Kind::Mix: {
        long long longest = 0;
        for (const Part& child : part.parts)
            longest = std::max(longest, toSamples(child.effects.delay) + bodySamples(child) +
                                            toSamples(child.effects.tail));
        return longest;
    }
    }
    return 0;
}

void append(Args& to, const Args& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

SoxMaker::SoxMaker(std::string sox, Synth synth, std::string workFolder, std::string stem)
    : sox_(std::move(sox)), synth_(std::move(synth)), folder_(std::move(workFolder)),
      stem_(std::move(stem)) {}

SoxMaker::~SoxMaker() {
    std::error_code ignored;
    for (const std::string& file : workFiles_)
        std::filesystem::remove(file, ignored);
}

std::string SoxMaker::workFile() {
    std::string name = stem_ + "-" + std::to_string(workFiles_.size() + 1) + ".wav";
    workFiles_.push_back((std::filesystem::path(folder_) / name).string());
    return workFiles_.back();
}

bool SoxMaker::make(const Part& part, const std::string& out) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // A score at the top keeps its two channels.
    if (part.kind == Part::Kind::Score) return makeScore(part, out, 2);
    return makePart(part, out, {"gain", "-n", "-3"});
}

bool SoxMaker::makeScore(const Part& part, const std::string& out, int channels) {
    if (synth_.fluidsynth.empty() || synth_.soundfont.empty()) return false;
    const std::string midi = workFile() + ".mid";
    workFiles_.push_back(midi);
    const std::string rendered = workFile();
    // The ring-out of a part in a mix is its tail; a whole score rings as its recipe says.
    if (!writeMidi(part, part.ring, midi)) return false;
    if (!runProgram({synth_.fluidsynth,
                     "-n",
                     "-i",
                     "-q",
                     "-R",
                     "1",
                     "-C",
                     "1",
                     "-g",
                     "0.6",
                     "-r",
                     std::to_string(kRate),
                     "-o",
                     "audio.file.format=float",
                     "-o",
                     "audio.file.type=wav",
                     "-o",
                     "synth.reverb.room-size=0.55",
                     "-o",
                     "synth.reverb.level=0.7",
                     "-F",
                     rendered,
                     synth_.soundfont,
                     midi}))
        return false;
    Args args = soxRun(sox_);
    append(args, {rendered, "-c", std::to_string(channels)});
    append(args, kFloatOut);
    args.push_back(out);
    append(args, effects(part));
    return runProgram(args);
}

Args SoxMaker::effects(const Part& part) const {
    const Effects& e = part.effects;
    Args args;
    if (e.highpass > 0) append(args, {"highpass", num(e.highpass)});
    if (e.lowpass > 0) append(args, {"lowpass", num(e.lowpass)});
    if (e.bandCenter > 0) append(args, {"band", "-n", num(e.bandCenter), num(e.bandWidth)});
    if (e.tremoloSpeed > 0) append(args, {"tremolo", num(e.tremoloSpeed), num(e.tremoloDepth)});
    if (e.tail > 0) append(args, {"pad", "0", samples(toSamples(e.tail))});
    if (e.reverb > 0) append(args, {"reverb", num(std::min(e.reverb, 100.0))});
    if (e.fadeIn > 0 || e.fadeOut > 0) {
        // The end is given, as sox cannot always tell the length after a mix or a
        // reverb. Fades longer than the sound together are shortened in proportion.
        long long end = bodySamples(part) + toSamples(e.tail);
        double scale = std::min(1.0, static_cast<double>(end) / kRate / (e.fadeIn + e.fadeOut));
        append(args, {"fade", "h", num(e.fadeIn * scale), samples(end), num(e.fadeOut * scale)});
    }
    if (e.gain != 0) append(args, {"gain", num(e.gain)});
    if (e.delay > 0) append(args, {"pad", samples(toSamples(e.delay))});
    return args;
}

bool SoxMaker::makePart(const Part& part, const std::string& out, const Args& finish) {
    switch (part.kind) {
    case Part::Kind::Tone:
    case Part::Kind::Noise: {
        Args args = generated(sox_, out);
        append(args,
               {"synth", samples(std::max(1LL, toSamples(part.length))), synthSource(part.source)});
        if (part.kind == Part::Kind::Tone)
            args.push_back(part.from == part.to ? num(part.from)
                                                : num(part.from) + "-" + num(part.to));
        append(args, effects(part));
        append(args, finish);
        return runProgram(args);
    }
    case Part::Kind::Notes: {
        std::vector<std::pair<std::string, double>> voices;
        for (const Track& track : part.tracks) {
            std::size_t count = track.voices();
            // A chord track's voices share its level.
            double gain = track.gain - 20 * std::log10(static_cast<double>(count));
            for (std::size_t v = 0; v < count; ++v) {
                std::string file = workFile();
                if (!makeVoice(part, track, v, file)) return false;
                voices.emplace_back(file, gain);
            }
        }
        return mix(voices, part, out, finish);
    }
    case Part::Kind::Score:
        return makeScore(part, out, 1);
    case Part::Kind::Modes: {
        // Each struck part of a cue gets noise of its own.
        const std::string struck = workFile();
        if (!audio::writeWav(
                struck, strikeModes(part, hashText(stem_ + std::to_string(workFiles_.size())))))
            return false;
        Args args = soxRun(sox_);
        append(args, {struck});
        append(args, kFloatOut);
        args.push_back(out);
        append(args, effects(part));
        append(args, finish);
        return runProgram(args);
    }
    case Part::Kind::Sample: {
        // The recording at the work format, exactly the part's length (cut, or padded
        // with silence), its pitch moved without changing its length.
        if (synth_.samples.empty()) return false;
        const std::string length = samples(std::max(1LL, toSamples(part.length)));
        Args args = soxRun(sox_);
        append(args, {(std::filesystem::path(synth_.samples) / part.source).string(), "-r",
                      std::to_string(kRate), "-c", "1"});
        append(args, kFloatOut);
        args.push_back(out);
        if (part.semitones != 0) append(args, {"pitch", num(part.semitones * 100)});
        append(args, {"trim", "0", length, "pad", "0", length, "trim", "0", length});
        append(args, effects(part));
        append(args, finish);
        return runProgram(args);
    }
    case Part::Kind::Mix: {
        std::vector<std::pair<std::string, double>> inputs;
        for (const Part& child : part.parts) {
            std::string file = workFile();
            if (!makePart(child, file, {})) return false;
            inputs.emplace_back(file, 0.0);
        }
        return mix(inputs, part, out, finish);
    }
    }
    return false;
}

// One voice of a track: the track's steps in order (repeated to fill a loop, the last
// one cut at its end), each an effect chain of its own, so one sox run writes them
// one after the other. Step edges are placed on whole samples from the loop's start,
// so lengths never drift and a loop of whole bars is exact to the sample.
bool SoxMaker::makeVoice(const Part& notes, const Track& track, std::size_t voice,
                         const std::string& out) {
    const double secondsPerBeat = 60 / notes.tempo;
    const double end = notes.loopBeats > 0 ? notes.loopBeats : track.beats();
    const bool noise = synthSource(track.wave) != track.wave;
    Args args = generated(sox_, out);
    bool first = true;
    double beat = 0;
    for (std::size_t i = 0; beat < end - 1e-9; i = (i + 1) % track.steps.size()) {
        const Step& step = track.steps[i];
        double stepEnd = std::min(beat + step.beats, end);
        long long count = toSamples(stepEnd * secondsPerBeat) - toSamples(beat * secondsPerBeat);
        beat = stepEnd;
        if (count <= 0) continue;
        if (!first) args.push_back(":");
        first = false;

        bool sounds = noise ? step.hit && voice == 0 : voice < step.pitches.size();
        long long sounding = sounds ? std::llround(static_cast<double>(count) * track.hold) : 0;
        if (sounding <= 0) {
            append(args, {"synth", samples(count), "sine", "0", "vol", "0"});
            continue;
        }
        append(args, {"synth", samples(sounding), synthSource(track.wave)});
        if (!noise) args.push_back(num(step.pitches[voice]));
        if (track.highpass > 0) append(args, {"highpass", num(track.highpass)});
        if (track.lowpass > 0) append(args, {"lowpass", num(track.lowpass)});
        double seconds = static_cast<double>(sounding) / kRate;
        double attack = std::min(track.attack, seconds / 2);
        double release = std::min(track.release * seconds, seconds - attack);
        if (attack > 0 || release > 0)
            append(args, {"fade", "h", num(attack), samples(sounding), num(release)});
        if (sounding < count) append(args, {"pad", "0", samples(count - sounding)});
    }
    return runProgram(args);
}

bool SoxMaker::mix(const std::vector<std::pair<std::string, double>>& inputs, const Part& part,
                   const std::string& out, const Args& finish) {
    Args args = soxRun(sox_);
    if (inputs.size() > 1) args.push_back("-m");
    // Each input is scaled down by the number of inputs so the sum cannot clip; the
    // final level is set by normalising.
    double share = 1.0 / static_cast<double>(inputs.size());
    for (const auto& [file, gain] : inputs)
        append(args, {"-v", num(share * std::pow(10.0, gain / 20)), file});
    append(args, kFloatOut);
    args.push_back(out);
    append(args, effects(part));
    append(args, finish);
    return runProgram(args);
}

} // namespace sound_gen
