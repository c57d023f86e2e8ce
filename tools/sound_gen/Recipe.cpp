/*
 * Turns a recipe's JSON into a checked tree of Parts. readRecipe chooses a reader by the kind key
 * it finds, then adds length and effects and tests the planned length; a mix calls it again for
 * each child. An empty optional means the recipe is unusable, and the reason has been added to the
 * problems. Lesser faults also add a problem but let the part through, so a caller must judge
 * success by the optional and not by an empty problem list.
 */
#include "Recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace sound_gen {

namespace {

using nlohmann::json;

// Placeholders are short; a longer plan is a slip of the pen (a tempo of 1, say):
// five minutes.
constexpr double kLongestSound = 300;

// A tone must name one of these. A track of notes may name one of these or a noise, and which set
// it comes from decides whether it plays pitches or hits.
const std::set<std::string> kWaves = {"sine",     "square",    "triangle",
                                      "sawtooth", "trapezium", "pluck"};
const std::set<std::string> kNoises = {"white", "pink", "brown"};
// Accepted on every kind of part. The list must match what readEffects reads: an effect added
// there alone would work and still be reported as unknown.
const std::set<std::string> kEffectKeys = {"highpass", "lowpass", "band", "tremolo", "tail",
                                           "reverb",   "fade",    "gain", "delay"};

// Missing and mistyped look the same to the caller. Where value_or follows, a mistyped value
// therefore takes the default without a problem: a "tempo" of "fast" plays at 120.
std::optional<double> number(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// A pair of numbers written as [a, b].
std::optional<std::pair<double, double>> pair(const json& object, const char* key) {
    auto it = object.find(key);
    // The size is tested before the elements, because indexing a const array past its end is
    // undefined.
    if (it == object.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return std::nullopt;
    return std::pair{(*it)[0].get<double>(), (*it)[1].get<double>()};
}

// The empty result for a missing or mistyped field is in neither wave set, so such a wave ends in
// the "unknown wave" problem.
std::string text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// Reads a number that must be positive when present; a wrong one is a problem.
void readPositive(const json& object, const char* key, double& into, const std::string& where,
                  Problems& problems) {
    if (!object.contains(key)) return;
    std::optional<double> value = number(object, key);
    // Zero is accepted. On a bad value `into` keeps what it held and reading goes on, so the
    // problem is the only trace.
    if (!value || *value < 0) {
        problems.push_back(where + ": \"" + key + "\" must be a number of at least 0");
        return;
    }
    into = *value;
}

void readPair(const json& object, const char* key, double& first, double& second,
              const std::string& where, Problems& problems) {
    if (!object.contains(key)) return;
    std::optional<std::pair<double, double>> value = pair(object, key);
    // Both values are replaced or neither: [3, -1] leaves the two defaults in place.
    if (!value || value->first < 0 || value->second < 0) {
        problems.push_back(where + ": \"" + key + "\" must be two numbers, [a, b]");
        return;
    }
    first = value->first;
    second = value->second;
}

// Has no way to fail: a broken effect is reported and stays at its default, and the part is still
// made.
Effects readEffects(const json& make, const std::string& where, Problems& problems) {
    Effects e;
    readPositive(make, "highpass", e.highpass, where, problems);
    readPositive(make, "lowpass", e.lowpass, where, problems);
    readPair(make, "band", e.bandCenter, e.bandWidth, where, problems);
    readPair(make, "tremolo", e.tremoloSpeed, e.tremoloDepth, where, problems);
    readPositive(make, "tail", e.tail, where, problems);
    readPositive(make, "reverb", e.reverb, where, problems);
    readPair(make, "fade", e.fadeIn, e.fadeOut, where, problems);
    readPositive(make, "delay", e.delay, where, problems);
    // Read apart from the others because a gain in dB may well be negative, which readPositive
    // refuses.
    if (make.contains("gain")) {
        if (std::optional<double> gain = number(make, "gain"))
            e.gain = *gain;
        else
            problems.push_back(where + ": \"gain\" must be a number of dB");
    }
    return e;
}

// Every field a part does not know is named, so a misspelt one does not go unnoticed.
void warnUnknownKeys(const json& object, const std::set<std::string>& known,
                     const std::string& where, Problems& problems, bool effects = true) {
    // Reports and never refuses. Tracks pass `effects` as false, since they list the few filters
    // they know themselves; "tremolo" on a track is thus named as unknown.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()) && !(effects && kEffectKeys.contains(it.key())))
            problems.push_back(where + ": unknown field \"" + it.key() + "\" ignored");
}

// "2", "0.5" or "1/3": a positive finite number or fraction, written out whole.
std::optional<double> readBeats(const std::string& text) {
    auto positive = [](const std::string& s) -> std::optional<double> {
        char* end = nullptr;
        double value = std::strtod(s.c_str(), &end);
        // The number must use up the whole text, so "2x" is refused, and the finite test keeps out
        // "inf" and "nan", which strtod accepts.
        if (s.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) return std::nullopt;
        return value;
    };
    std::size_t slash = text.find('/');
    if (slash == std::string::npos) return positive(text);
    std::optional<double> top = positive(text.substr(0, slash));
    // "3/2" gives 1.5. In "1/2/3" the rest after the first slash is "2/3", which is not a plain
    // number, so the whole is refused.
    std::optional<double> bottom = positive(text.substr(slash + 1));
    if (!top || !bottom) return std::nullopt;
    return *top / *bottom;
}

// A tone's pitch: Hz, a note name, or [from, to] of either for a sweep.
std::optional<double> pitchOf(const json& value) {
    // The sign is not looked at here; readTone refuses pitches of zero or less.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return notePitch(value.get<std::string>());
    return std::nullopt;
}

std::optional<Part> readTone(const json& make, const std::string& where, Problems& problems) {
    Part part;
    part.kind = Part::Kind::Tone;
    part.source = text(make, "tone");
    if (!kWaves.contains(part.source)) {
        problems.push_back(where + ": unknown wave \"" + part.source + "\"");
        return std::nullopt;
    }
    const json pitch = make.contains("pitch") ? make["pitch"] : json(440);
    // ["A4", 880] sweeps from 440 to 880 Hz, and a single value fills both ends for a steady tone.
    // An array of another size goes to pitchOf whole, which gives nothing and leads to the problem
    // below.
    std::optional<double> from =
        pitch.is_array() && pitch.size() == 2 ? pitchOf(pitch[0]) : pitchOf(pitch);
    std::optional<double> to = pitch.is_array() && pitch.size() == 2 ? pitchOf(pitch[1]) : from;
    if (!from || !to || *from <= 0 || *to <= 0) {
        problems.push_back(where + ": \"pitch\" must be Hz, a note name or [from, to]");
        return std::nullopt;
    }
    part.from = *from;
    part.to = *to;
    return part;
}

std::optional<Track> readTrack(const json& value, const std::string& defaultWave,
                               const std::string& where, Problems& problems) {
    Track track;
    track.wave = defaultWave;
    std::string play;
    // Plain text is the short form: it keeps the part's wave and Track's own defaults for the
    // rest. The object form can set each of them, with out-of-range values clamped without a
    // problem.
    if (value.is_string()) {
        play = value.get<std::string>();
    } else if (value.is_object()) {
        warnUnknownKeys(
            value, {"play", "wave", "gain", "hold", "release", "attack", "lowpass", "highpass"},
            where, problems, false);
        play = text(value, "play");
        if (value.contains("wave")) track.wave = text(value, "wave");
        track.gain = number(value, "gain").value_or(0);
        track.hold = std::clamp(number(value, "hold").value_or(1), 0.0, 1.0);
        track.release = std::clamp(number(value, "release").value_or(0.3), 0.0, 1.0);
        track.attack = std::max(number(value, "attack").value_or(0.005), 0.0);
        track.lowpass = std::max(number(value, "lowpass").value_or(0), 0.0);
        track.highpass = std::max(number(value, "highpass").value_or(0), 0.0);
    } else {
        problems.push_back(where + ": a track is its notes as text, or an object with \"play\"");
        return std::nullopt;
    }
    if (!kWaves.contains(track.wave) && !kNoises.contains(track.wave)) {
        problems.push_back(where + ": unknown wave \"" + track.wave + "\"");
        return std::nullopt;
    }
    std::optional<std::vector<Step>> steps = readSteps(play, where, problems);
    if (!steps) return std::nullopt;
    // A rest has neither pitches nor a hit, so it passes for both sorts of track; a single wrong
    // step refuses the track.
    bool noise = kNoises.contains(track.wave);
    for (const Step& s : *steps)
        if ((noise && !s.pitches.empty()) || (!noise && s.hit)) {
            problems.push_back(where + (noise ? ": a noise track plays only x and -"
                                              : ": x (a hit) is only for noise tracks"));
            return std::nullopt;
        }
    track.steps = std::move(*steps);
    return track;
}

// A score track: its notes and the instrument that plays them.
std::optional<Track> readScoreTrack(const json& value, const std::string& where,
                                    Problems& problems) {
    if (!value.is_object()) {
        problems.push_back(where + ": a score track is an object with \"play\"");
        return std::nullopt;
    }
    warnUnknownKeys(
        value,
        {"play", "program", "drums", "velocity", "volume", "pan", "reverb", "chorus", "hold"},
        where, problems, false);
    Track track;
    track.hold = std::clamp(number(value, "hold").value_or(0.95), 0.01, 1.0);
    // Clamped while still a double, as converting one too large for an int is undefined. The cast
    // then drops the fraction: 40.9 selects 40.
    track.program = static_cast<int>(std::clamp(number(value, "program").value_or(0), 0.0, 127.0));
    // Nothing but a JSON true counts; 1 or "yes" leaves the track melodic without a problem.
    track.drums =
        value.contains("drums") && value["drums"].is_boolean() && value["drums"].get<bool>();
    track.velocity = std::clamp(number(value, "velocity").value_or(90), 1.0, 127.0);
    track.volume = std::clamp(number(value, "volume").value_or(100), 0.0, 127.0);
    track.pan = std::clamp(number(value, "pan").value_or(0), -1.0, 1.0);
    track.reverbSend = std::clamp(number(value, "reverb").value_or(40), 0.0, 127.0);
    track.chorusSend = std::clamp(number(value, "chorus").value_or(0), 0.0, 127.0);
    std::optional<std::vector<Step>> steps = readSteps(text(value, "play"), where, problems);
    if (!steps) return std::nullopt;
    // Drum tracks are written as notes too, so a hit has no meaning anywhere in a score.
    for (const Step& s : *steps)
        if (s.hit) {
            problems.push_back(where + ": x (a hit) is only for noise tracks; drums play notes");
            return std::nullopt;
        }
    track.steps = std::move(*steps);
    return track;
}

// Serves both "notes" and "score": tempo, track list and bars are read alike, and the flag picks
// the track reader and the wording of the problems.
std::optional<Part> readNotes(const json& make, const std::string& where, Problems& problems) {
    Part part;
    const bool score = make.contains("score");
    part.kind = score ? Part::Kind::Score : Part::Kind::Notes;
    // bodyLength does not count this, so it has no part in the five-minute limit.
    if (score) part.ring = std::clamp(number(make, "ring").value_or(2), 0.0, 10.0);
    part.tempo = number(make, "tempo").value_or(120);
    // bodyLength divides by the tempo, so zero must not get past here.
    if (part.tempo <= 0) {
        problems.push_back(where + ": \"tempo\" must be above 0");
        return std::nullopt;
    }
    const json& tracks = make[score ? "score" : "notes"];
    if (!tracks.is_array() || tracks.empty()) {
        problems.push_back(where + (score ? ": \"score\"" : ": \"notes\"") +
                           " must be a list of tracks");
        return std::nullopt;
    }
    // The wave for tracks that name none of their own; score tracks make no use of it.
    std::string wave = make.contains("wave") ? text(make, "wave") : "pluck";
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string at = where + " track " + std::to_string(i + 1);
        std::optional<Track> track = score ? readScoreTrack(tracks[i], at, problems)
                                           : readTrack(tracks[i], wave, at, problems);
        // One unusable track refuses the whole part, so a tune is not made with a voice missing.
        if (!track) return std::nullopt;
        part.tracks.push_back(std::move(*track));
    }
    if (make.contains("bars")) {
        // A mistyped "bars" becomes 0 and is refused below, while a mistyped "beatsPerBar" falls
        // back to 4. Whole numbers are asked of "bars" alone, so 3.5 beats to a bar are allowed.
        double bars = number(make, "bars").value_or(0);
        double perBar = number(make, "beatsPerBar").value_or(4);
        if (bars <= 0 || perBar <= 0 || bars != std::floor(bars)) {
            problems.push_back(where + ": \"bars\" must be a whole number above 0");
            return std::nullopt;
        }
        // 4 bars of 3 beats make a loop of 12 beats. From here on the loop, not the longest track,
        // sets the part's length.
        part.loopBeats = bars * perBar;
        // The small margin absorbs rounding in sums of fractions such as 1/3. A track that is too
        // long is reported but keeps all its steps.
        for (std::size_t i = 0; i < part.tracks.size(); ++i)
            if (part.tracks[i].beats() > part.loopBeats + 1e-9)
                problems.push_back(where + " track " + std::to_string(i + 1) +
                                   ": longer than the loop, cut at its end");
    }
    return part;
}

} // namespace

double Track::beats() const {
    double total = 0;
    for (const Step& s : steps)
        total += s.beats;
    return total;
}

std::size_t Track::voices() const {
    // Starts at 1 so that a track of rests or hits still counts one voice; a chord such as
    // C4+E4+G4 raises it to 3.
    std::size_t most = 1;
    for (const Step& s : steps)
        most = std::max(most, s.pitches.size());
    return most;
}

double Part::bodyLength() const {
    switch (kind) {
    case Kind::Tone:
    case Kind::Noise:
    case Kind::Modes:
    case Kind::Sample:
        return length;
    case Kind::Notes:
    case Kind::Score: {
        // A loop length of 0 means no "bars" were given, and the longest track decides. With a
        // loop set, shorter or longer tracks change nothing: 8 beats at tempo 120 last 4 seconds.
        double beats = loopBeats;
        for (const Track& t : tracks)
            if (loopBeats == 0) beats = std::max(beats, t.beats());
        return beats * 60 / tempo;
    }
    // Asks each child for its planned length, not its body, so a child's own delay and tail count.
    // For nested mixes the two methods call each other down the tree.
    case Kind::Mix: {
        double longest = 0;
        for (const Part& p : parts)
            longest = std::max(longest, p.plannedLength());
        return longest;
    }
    }
    return 0;
}

double Part::plannedLength() const {
    // A delay of 0.5, a body of 2 and a tail of 1 make 3.5 seconds. "reverb" and "fade" add
    // nothing to this.
    return effects.delay + bodyLength() + effects.tail;
}

bool plainSampleName(const std::string& name) {
    // With no slash allowed and no leading dot, a name can be neither a path nor "..".
    if (name.empty() || name.front() == '.' || name.size() > 100) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
}

std::optional<double> notePitch(const std::string& name) {
    // Semitones are counted from C, where the octave number changes, which is why A is 9 and not
    // 0.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitones[letter - 'A'];
    std::size_t at = 1;
    // The first character has already been taken as the letter, so a "b" here is a flat: "Bb3" is
    // B flat, while "b3" is plain B.
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one digit must remain, so "C10" and "C-1" are refused. For "C#" the size test fails
    // first and keeps the index inside the text.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
        return std::nullopt;
    int octave = name[at] - '0';
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. A flat may step below its octave: Cb4 gives 59, the
    // same key as B3.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A step is NOTES[:BEATS]: "-" (a rest), "x" (a hit) or notes joined by "+"; the beats
// a number or a fraction ("1.5", "1/3"), 1 when left out. "|" marks bars for the reader.
std::optional<std::vector<Step>> readSteps(const std::string& line, const std::string& where,
                                           Problems& problems) {
    std::vector<Step> steps;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        // The bar must stand between spaces; "|C4" is taken as a note and refused.
        if (word == "|") continue;
        Step step;
        // Without a colon find returns npos, and substr then hands back the whole word.
        std::string notes = word.substr(0, word.find(':'));
        if (std::size_t colon = word.find(':'); colon != std::string::npos) {
            std::optional<double> beats = readBeats(word.substr(colon + 1));
            if (!beats) {
                problems.push_back(where + ": \"" + word + "\" has no usable length");
                return std::nullopt;
            }
            step.beats = *beats;
        }
        if (notes == "x") {
            step.hit = true;
        } else if (notes != "-") {
            // "C4+E4:2" comes here as "C4+E4" and becomes one step of two pitches lasting 2 beats.
            std::istringstream chord(notes);
            std::string note;
            while (std::getline(chord, note, '+')) {
                std::optional<double> pitch = notePitch(note);
                if (!pitch) {
                    problems.push_back(where + ": \"" + note + "\" is not a note");
                    return std::nullopt;
                }
                step.pitches.push_back(*pitch);
            }
        }
        steps.push_back(step);
    }
    // Also reached when "play" is missing or not text, because it then arrives as an empty line. A
    // line of nothing but bars ends here too.
    if (steps.empty()) {
        problems.push_back(where + ": a track has no notes");
        return std::nullopt;
    }
    return steps;
}

std::optional<Part> readRecipe(const json& make, const std::string& where, Problems& problems) {
    if (!make.is_object()) {
        problems.push_back(where + ": \"make\" must be an object");
        return std::nullopt;
    }
    std::optional<Part> part;
    // The first kind key in this order wins. In a recipe with both "tone" and "noise" the noise is
    // reported as unknown and ignored.
    if (make.contains("tone")) {
        warnUnknownKeys(make, {"tone", "pitch", "length"}, where, problems);
        part = readTone(make, where, problems);
    } else if (make.contains("noise")) {
        warnUnknownKeys(make, {"noise", "length"}, where, problems);
        part = Part{};
        part->kind = Part::Kind::Noise;
        part->source = text(make, "noise");
        if (!kNoises.contains(part->source)) {
            problems.push_back(where + ": unknown noise \"" + part->source + "\"");
            return std::nullopt;
        }
    } else if (make.contains("notes")) {
        // "length" is not among the known fields of notes, score or mix, whose length follows from
        // their contents, so giving one is reported.
        warnUnknownKeys(make, {"notes", "tempo", "bars", "beatsPerBar", "wave"}, where, problems);
        part = readNotes(make, where, problems);
    } else if (make.contains("score")) {
        warnUnknownKeys(make, {"score", "tempo", "bars", "beatsPerBar", "ring"}, where, problems);
        part = readNotes(make, where, problems);
    } else if (make.contains("modes")) {
        warnUnknownKeys(make, {"modes", "strike", "hardness", "length"}, where, problems);
        part = Part{};
        part->kind = Part::Kind::Modes;
        const json& modes = make["modes"];
        if (!modes.is_array() || modes.empty()) {
            problems.push_back(where + ": \"modes\" must be a list of [Hz, seconds, dB]");
            return std::nullopt;
        }
        for (const json& m : modes) {
            // The type tests come before get, which throws on a value that is not a number. No
            // upper bound is set for the pitch here; strikeModes leaves out what is too high for
            // the sample rate.
            if (!m.is_array() || m.size() != 3 || !m[0].is_number() || !m[1].is_number() ||
                !m[2].is_number() || m[0].get<double>() <= 0 || m[1].get<double>() <= 0) {
                problems.push_back(where + ": a mode is [Hz above 0, seconds above 0, dB]");
                return std::nullopt;
            }
            part->modes.push_back({m[0].get<double>(), m[1].get<double>(), m[2].get<double>()});
        }
        part->strike = std::clamp(number(make, "strike").value_or(0.002), 0.0001, 0.1);
        part->hardness = std::clamp(number(make, "hardness").value_or(0.7), 0.0, 1.0);
    } else if (make.contains("sample")) {
        warnUnknownKeys(make, {"sample", "pitch", "length"}, where, problems);
        part = Part{};
        part->kind = Part::Kind::Sample;
        part->source = text(make, "sample");
        // Checks the form of the name alone; whether such a sample exists is not asked here.
        if (!plainSampleName(part->source)) {
            problems.push_back(where + ": \"sample\" must be a file name of the samples folder");
            return std::nullopt;
        }
        // For a sample "pitch" is a shift in semitones, at most two octaves either way, not Hz or
        // a note name as for a tone.
        part->semitones = std::clamp(number(make, "pitch").value_or(0), -24.0, 24.0);
    } else if (make.contains("mix")) {
        warnUnknownKeys(make, {"mix"}, where, problems);
        const json& parts = make["mix"];
        if (!parts.is_array() || parts.empty()) {
            problems.push_back(where + ": \"mix\" must be a list of parts");
            return std::nullopt;
        }
        part = Part{};
        part->kind = Part::Kind::Mix;
        // Each child is a full recipe with its own effects, length limit and possibly another mix.
        // Its place is added to `where`, giving for instance "part 2 part 1", and one unusable
        // child refuses the whole mix.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::optional<Part> child =
                readRecipe(parts[i], where + " part " + std::to_string(i + 1), problems);
            if (!child) return std::nullopt;
            part->parts.push_back(std::move(*child));
        }
    } else {
        problems.push_back(
            where + ": \"make\" needs one of tone, noise, notes, score, modes, sample or mix");
        return std::nullopt;
    }
    // readTone and readNotes have already reported why they gave nothing, so no further problem is
    // added.
    if (!part) return std::nullopt;
    if (part->kind == Part::Kind::Tone || part->kind == Part::Kind::Noise ||
        part->kind == Part::Kind::Modes || part->kind == Part::Kind::Sample) {
        std::optional<double> length = number(make, "length");
        if (!length || *length <= 0) {
            problems.push_back(where + ": \"length\" must be seconds above 0");
            return std::nullopt;
        }
        part->length = *length;
    }
    // Must come before the length test, because delay and tail are part of the planned length: 298
    // seconds with a tail of 3 are refused.
    part->effects = readEffects(make, where, problems);
    // The finite test is needed beside the limit, since a comparison with NaN is false and would
    // let it through.
    if (!std::isfinite(part->plannedLength()) || part->plannedLength() > kLongestSound) {
        problems.push_back(where + ": longer than five minutes");
        return std::nullopt;
    }
    return part;
}

} // namespace sound_gen
