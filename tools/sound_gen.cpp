// Makes the sounds of the cue list, so every cue the game plays exists, has a length
// and sits in the mix.
//
//   sound_gen --cues FILE --source DIR --out DIR --work DIR [--cache DIR]
//             [--soundfont FILE --soundfont-sum SHA256] [--jobs N] [--force] [--verbose]
//
// For each cue whose file is not in the source asset folder DIR, writes OUT/<file>:
// with sox (and FluidSynth for scores) from the cue's recipe, with espeak-ng babbling
// for voice cues, and as silence of the planned length when those programs are missing
// or fail. A made sound is finished (loop seam, fades, trimmed silence, loudness of its
// kind, true-peak ceiling) and written as Ogg Vorbis (<file> with the extension .ogg,
// whichever the cue list names); a silent stand-in is WAV (.wav). The game finds
// either. A file newer than both the cue list and this program is kept, unless
// --force; a finished sound is also kept in the cache folder under its recipe's hash,
// so an unchanged cue is never made twice. Work files go to the work folder; --verbose
// prints every command it runs. The format is described in docs/sound-cues.md.
//
// Exits 0 when every cue has its file, 1 when the cue list or a cue is unusable (each
// problem is printed), 2 on bad usage.

#include "audio/Audio.h"
#include "audio/Loudness.h"
#include "audio/Master.h"
#include "sound_gen/Babble.h"
#include "sound_gen/CueList.h"
#include "sound_gen/Process.h"
#include "sound_gen/Recipe.h"
#include "sound_gen/SilentWav.h"
#include "sound_gen/SoxMaker.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;
using namespace sound_gen;

namespace {

// Changes whenever the way sounds are made or finished changes, so cached renders of
// an older way are not used.
constexpr const char* kRenderVersion = "render-8";
// Vorbis quality: loops higher (a coarse coder roughens the seam), the rest lower.
constexpr float kQualityMusic = 0.3f;
constexpr float kQualityLoops = 0.5f;
constexpr float kQualityShort = 0.2f;

struct Options {
    std::string cues, source, out, work, cache, soundfont, soundfontSum;
    int jobs = 0;
    bool force = false;
};

struct Tools {
    std::string sox;
    std::string espeak;
    Synth synth;
};

struct Tally {
    std::atomic<int> sox = 0, spoken = 0, silent = 0, kept = 0, cached = 0, recordings = 0,
                     problems = 0;
};

std::mutex gReportLock;

void report(const std::string& message) {
    std::lock_guard lock(gReportLock);
    std::fprintf(stderr, "sound_gen: %s\n", message.c_str());
}

bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string jobs;
        std::string* into = arg == "--cues"            ? &o.cues
                            : arg == "--source"        ? &o.source
                            : arg == "--out"           ? &o.out
                            : arg == "--work"          ? &o.work
                            : arg == "--cache"         ? &o.cache
                            : arg == "--soundfont"     ? &o.soundfont
                            : arg == "--soundfont-sum" ? &o.soundfontSum
                                                       : nullptr;
        if (arg == "--force")
            o.force = true;
        else if (arg == "--verbose")
            setEchoCommands(true);
        else if (arg == "--jobs" && i + 1 < argc)
            o.jobs = std::atoi(argv[++i]);
        else if (into && i + 1 < argc)
            *into = argv[++i];
        else
            return false;
    }
    return !o.cues.empty() && !o.source.empty() && !o.out.empty() && !o.work.empty();
}

// The time a kept file must be newer than: the newest of the cue list, this program
// (a changed generator remakes everything) and the recordings of the samples folder.
fs::file_time_type reference(const std::string& cues, const std::string& samples) {
    std::error_code error;
    fs::file_time_type newest = fs::last_write_time(cues, error);
    auto later = [&](const fs::path& file) {
        std::error_code missing;
        fs::file_time_type time = fs::last_write_time(file, missing);
        if (!missing && time > newest) newest = time;
    };
    later("/proc/self/exe");
    if (fs::is_directory(samples, error))
        for (const auto& entry : fs::directory_iterator(samples, error))
            later(entry.path());
    return newest;
}

// A file made since the reference time is kept; a silent stand-in only while the
// tools to make it properly are still missing.
bool upToDate(const fs::path& file, fs::file_time_type since, bool canMake) {
    std::error_code error;
    fs::file_time_type made = fs::last_write_time(file, error);
    if (error || made <= since) return false;
    return !canMake || !isSilentWav(file.string());
}

// Work file names: the cue's name with anything but letters, digits, - and _ replaced.
std::string stemOf(const std::string& name) {
    std::string stem = name;
    for (char& c : stem)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return stem;
}

// Who speaks a voice cue: the cue list's speaker whose name starts the cue's name
// (the longest such), with the cue's own "voice" and "speed" on top.
Speaker speakerOf(const Cue& cue, const SpeakerTable& speakers) {
    Speaker speaker;
    std::size_t best = 0;
    for (const auto& [name, s] : speakers)
        if (name.size() > best && cue.name.rfind(name, 0) == 0) {
            speaker = s;
            best = name.size();
        }
    if (cue.make.is_object()) {
        if (cue.make.contains("voice") && cue.make["voice"].is_string()) {
            std::string voice = cue.make["voice"].get<std::string>();
            if (std::size_t plus = voice.find('+'); plus != std::string::npos)
                speaker.variant = voice.substr(plus + 1);
        }
        if (cue.make.contains("speed") && cue.make["speed"].is_number())
            speaker.speed = static_cast<int>(
                std::lround(std::clamp(cue.make["speed"].get<double>(), 80.0, 450.0)));
    }
    return speaker;
}

// A voice line: espeak-ng babbles the line (the text handed over in a file, so no text
// is ever read as an option), sox brings it to 44.1 kHz. espeak-ng speaks at 22.05 kHz
// only, so nothing of the line lies above 11 kHz: the band above is made from the
// line's own bright sounds (its hisses and bursts, saturated, their overtones above
// 11 kHz kept), so a line has the air of the other sounds. The babble never lasts longer
// than the English line would: the game times its scenes by the line's length. A cue
// with "words": true (an animal's call, a sung syllable) speaks its text as written.
bool speak(const Cue& cue, const Tools& tools, const Options& o, const SpeakerTable& speakers,
           const fs::path& out) {
    if (tools.espeak.empty() || tools.sox.empty()) return false;
    const Speaker speaker = speakerOf(cue, speakers);
    const bool words = cue.make.is_object() && cue.make.value("words", false);
    const fs::path textFile = fs::path(o.work) / (stemOf(cue.name) + ".txt");
    const fs::path spoken = fs::path(o.work) / (stemOf(cue.name) + "-spoken.wav");
    // Seconds of the spoken text, or a negative number when espeak-ng failed.
    auto say = [&](const std::string& text, const std::string& language, int speed) {
        std::ofstream(textFile) << text << "\n";
        if (!runProgram({tools.espeak, "-v", language + "+" + speaker.variant, "-s",
                         std::to_string(std::clamp(speed, 80, 450)), "-p",
                         std::to_string(speaker.pitch), "-g", "2", "-f", textFile.string(), "-w",
                         spoken.string()}))
            return -1.0;
        audio::Audio sound;
        return audio::readWav(spoken.string(), sound) ? sound.seconds() : -1.0;
    };
    bool ok = true;
    if (words) {
        ok = say(cue.text, "en", speaker.speed) >= 0;
    } else {
        const double english = say(cue.text, "en", speaker.speed);
        // Babble is read as Italian: every letter sounds as it is written.
        const std::string line = babble(cue.text, speaker, hashText(cue.name));
        double seconds = say(line, "it", speaker.speed);
        if (english > 0 && seconds > english)
            seconds = say(line, "it",
                          static_cast<int>(std::ceil(speaker.speed * seconds / english * 1.05)));
        ok = english >= 0 && seconds >= 0;
    }
    const fs::path full = fs::path(o.work) / (stemOf(cue.name) + "-full.wav");
    const fs::path air = fs::path(o.work) / (stemOf(cue.name) + "-air.wav");
    const std::vector<std::string> floats = {"-e", "floating-point", "-b", "32"};
    auto sox = [&](std::vector<std::string> args, const std::vector<std::string>& effects) {
        args.insert(args.begin(), {tools.sox, "-V1", "-R", "-D"});
        args.insert(args.end() - 1, floats.begin(), floats.end());
        args.insert(args.end(), effects.begin(), effects.end());
        return runProgram(args);
    };
    ok = ok && sox({spoken.string(), "-r", "44100", "-c", "1", full.string()}, {"highpass", "70"});
    ok = ok && sox({full.string(), air.string()},
                   {"highpass", "2500", "highpass", "2500", "overdrive", "25", "highpass", "11000",
                    "highpass", "11000", "gain", "-14"});
    ok = ok && sox({"-m", full.string(), air.string(), out.string()}, {});
    std::error_code ignored;
    for (const fs::path& file : {textFile, spoken, full, air})
        fs::remove(file, ignored);
    return ok;
}

// The cue's file with the other sound extension: .wav for .ogg and the other way round.
fs::path sibling(const fs::path& file) {
    fs::path other = file;
    other.replace_extension(file.extension() == ".ogg" ? ".wav" : ".ogg");
    return other;
}

bool soundFile(const fs::path& file) {
    return file.extension() == ".wav" || file.extension() == ".ogg";
}

// A recording in the source folder under the cue's name, in either format.
bool recorded(const Cue& cue, const Options& o) {
    const fs::path file = fs::path(o.source) / cue.file;
    return fs::exists(file) || (soundFile(file) && fs::exists(sibling(file)));
}

// Where the cue's sound goes: compressed when sox is there, else a silent WAV.
fs::path placeholderFile(const Cue& cue, const Tools& tools, const Options& o) {
    fs::path out = fs::path(o.out) / cue.file;
    out.replace_extension(tools.sox.empty() ? ".wav" : ".ogg");
    return out;
}

// A sound made under the other extension in an earlier build would shadow the new one
// for a cue list naming that extension: it goes.
void removeStaleSibling(const fs::path& made) {
    std::error_code ignored;
    fs::remove(sibling(made), ignored);
}

bool isLoop(const Cue& cue) {
    return cue.kind == "music" || cue.kind == "ambient" || cue.kind == "radio";
}

// The finished sound written as Ogg Vorbis. The coder moves the level a little (it
// lifts peaks, and drops the top of very short sounds): the decoded file is measured,
// and the sound brought back to its target, under the ceiling, and written again.
bool finish(audio::Audio sound, const Cue& cue, const std::optional<Part>& recipe,
            const fs::path& out) {
    audio::MasterPlan plan;
    plan.target = cue.loudnessTarget();
    plan.ceiling = kTruePeakCeiling;
    plan.loop = isLoop(cue);
    if (plan.loop && recipe && recipe->kind == Part::Kind::Score)
        plan.loopFrames = static_cast<std::size_t>(std::llround(recipe->bodyLength() * kRate));
    audio::master(sound, plan);
    const float quality = cue.kind == "music" ? kQualityMusic
                          : plan.loop         ? kQualityLoops
                                              : kQualityShort;
    const int serial = static_cast<int>(hashText(cue.name) & 0x7FFFFFFF);
    for (int attempt = 0;; ++attempt) {
        if (!audio::writeOgg(out.string(), sound, quality, serial, plan.loop)) return false;
        audio::Audio decoded;
        if (!audio::readOgg(out.string(), decoded)) return false;
        const double peak = audio::truePeak(decoded);
        const double loudness = audio::loudness(decoded);
        if (peak <= kTruePeakCeiling - 0.05 &&
            (std::fabs(plan.target - loudness) < 0.25 || attempt >= 4))
            return true;
        if (attempt >= 8) return true;
        // After a few rounds only the peak is brought down.
        double change =
            std::min(attempt < 4 ? plan.target - loudness : 0.0, kTruePeakCeiling - 0.15 - peak);
        audio::scale(sound, change);
    }
}

// The folder of the recordings that sample parts name: sounds/samples/ of the source
// asset folder.
std::string samplesFolder(const Options& o) {
    return (fs::path(o.source) / "sounds" / "samples").string();
}

// The bytes of every recording a recipe's sample parts name, so a changed recording
// is rendered again.
void addSampleBytes(const nlohmann::json& make, const Options& o, std::string& into) {
    if (make.is_object()) {
        if (auto it = make.find("sample");
            it != make.end() && it->is_string() && plainSampleName(it->get<std::string>())) {
            std::ifstream file(fs::path(samplesFolder(o)) / it->get<std::string>(),
                               std::ios::binary);
            into += std::string(std::istreambuf_iterator<char>(file), {});
        }
        for (const auto& item : make.items())
            addSampleBytes(item.value(), o, into);
    } else if (make.is_array()) {
        for (const auto& item : make)
            addSampleBytes(item, o, into);
    }
}

// The hash a cue's render is cached under: everything that goes into its sound.
std::string cacheKey(const Cue& cue, const Speaker& speaker, const Options& o) {
    std::string recipe = std::string(kRenderVersion) + "|" + cue.name + "|" + cue.kind + "|" +
                         cue.text + "|" + cue.make.dump() + "|" + o.soundfontSum + "|" +
                         speaker.variant + std::to_string(speaker.pitch) + "," +
                         std::to_string(speaker.speed) + speaker.consonants + speaker.vowels;
    addSampleBytes(cue.make, o, recipe);
    char key[40];
    std::snprintf(key, sizeof key, "%016llx%016llx",
                  static_cast<unsigned long long>(hashText(recipe)),
                  static_cast<unsigned long long>(hashText(recipe, 0x9E3779B97F4A7C15ULL)));
    return key;
}

struct Context {
    const Tools& tools;
    const Options& o;
    const SpeakerTable& speakers;
    fs::file_time_type since;
    Tally& tally;
};

void makeCue(const Cue& cue, const Context& x) {
    const Tools& tools = x.tools;
    const Options& o = x.o;
    Tally& tally = x.tally;
    if (recorded(cue, o)) {
        ++tally.recordings;
        return;
    }
    const std::string where = o.cues + ": " + cue.name;
    if (!soundFile(cue.file)) {
        report(where + ": " + cue.file + " is not in " + o.source +
               " and only .ogg or .wav files can be made");
        ++tally.problems;
        return;
    }
    const fs::path out = placeholderFile(cue, tools, o);
    bool canMake = cue.isVoice() ? !tools.espeak.empty() : !tools.sox.empty();
    if (!o.force && upToDate(out, x.since, canMake)) {
        ++tally.kept;
        return;
    }
    removeStaleSibling(out);
    std::error_code error;
    fs::create_directories(out.parent_path(), error);

    Problems problems;
    std::optional<Part> recipe;
    bool usable = true;
    if (cue.isVoice()) {
        usable = !cue.text.empty();
        if (!usable) problems.push_back(where + ": a voice cue needs its \"text\"");
    } else if (cue.make.is_null()) {
        problems.push_back(where + ": no \"make\" recipe and no recording");
        usable = false;
    } else {
        recipe = readRecipe(cue.make, where, problems);
        usable = recipe.has_value();
    }
    for (const std::string& p : problems)
        report(p);
    if (!usable) ++tally.problems;

    // A render cached under the same recipe is used as it is.
    const std::string key = cacheKey(cue, speakerOf(cue, x.speakers), o);
    const fs::path cached = o.cache.empty() ? fs::path() : fs::path(o.cache) / (key + ".ogg");
    if (usable && canMake && !o.force && !cached.empty() && fs::exists(cached)) {
        fs::copy_file(cached, out, fs::copy_options::overwrite_existing, error);
        if (!error) {
            ++tally.cached;
            return;
        }
    }

    const fs::path raw = fs::path(o.work) / (stemOf(cue.name) + "-raw.wav");
    bool made = false;
    if (cue.isVoice() && usable) {
        made = speak(cue, tools, o, x.speakers, raw);
        if (made) ++tally.spoken;
    } else if (recipe && !tools.sox.empty()) {
        made =
            SoxMaker(tools.sox, tools.synth, o.work, stemOf(cue.name)).make(*recipe, raw.string());
        if (made) ++tally.sox;
    }
    audio::Audio sound;
    if (made && audio::readWav(raw.string(), sound) && finish(sound, cue, recipe, out)) {
        fs::remove(raw, error);
        if (!cached.empty()) {
            fs::create_directories(o.cache, error);
            const fs::path partial = cached.string() + ".part";
            fs::copy_file(out, partial, fs::copy_options::overwrite_existing, error);
            if (!error) fs::rename(partial, cached, error);
        }
        return;
    }
    if (made) (cue.isVoice() ? tally.spoken : tally.sox)--;
    fs::remove(raw, error);
    if (usable && canMake) report(where + ": could not be made; writing silence");
    fs::path silent = out;
    silent.replace_extension(".wav");
    removeStaleSibling(silent);
    if (writeSilentWav(silent.string(), cue.silentLength(recipe))) {
        ++tally.silent;
        return;
    }
    report(where + ": cannot write " + silent.string());
    ++tally.problems;
}

// The SoundFont, when it is the one the renders are pinned to.
std::string pinnedSoundfont(const Options& o) {
    if (o.soundfont.empty()) return {};
    if (!fs::exists(o.soundfont)) {
        report("the SoundFont " + o.soundfont + " is missing: scores are made as silence");
        return {};
    }
    return o.soundfont;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(
            stderr, "usage: sound_gen --cues FILE --source DIR --out DIR --work DIR [--cache DIR]\n"
                    "       [--soundfont FILE --soundfont-sum SHA256] [--jobs N] [--force] "
                    "[--verbose]\nmakes the sounds of a cue list\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    Problems problems;
    SpeakerTable speakers;
    std::optional<std::vector<Cue>> cues = readCueList(options.cues, problems, &speakers);
    for (const std::string& p : problems)
        report(p);
    if (!cues) return 1;

    Tools tools{findProgram("sox"),
                findProgram("espeak-ng"),
                {findProgram("fluidsynth"), pinnedSoundfont(options), samplesFolder(options)}};
    if (tools.sox.empty()) report("sox is not on PATH: sounds are made as silence");
    if (tools.espeak.empty()) report("espeak-ng is not on PATH: voice lines are made as silence");
    if (tools.synth.fluidsynth.empty() && !options.soundfont.empty())
        report("fluidsynth is not on PATH: scores are made as silence");

    std::error_code error;
    fs::create_directories(options.work, error);
    if (error) report("cannot make the work folder " + options.work + ": " + error.message());

    Tally tally;
    tally.problems = static_cast<int>(problems.size());
    const Context context{tools, options, speakers, reference(options.cues, samplesFolder(options)),
                          tally};
    // Cues are made side by side; each has work files of its own.
    const unsigned jobs = options.jobs > 0
                              ? static_cast<unsigned>(options.jobs)
                              : std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    std::atomic<std::size_t> nextCue = 0;
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t i = nextCue++; i < cues->size(); i = nextCue++)
                makeCue((*cues)[i], context);
        });
    for (std::thread& w : workers)
        w.join();

    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("sound_gen: %zu cues: %d made with sox, %d spoken, %d silent, %d up to date, "
                "%d cached, %d recordings, %d problems (%.1f s)\n",
                cues->size(), tally.sox.load(), tally.spoken.load(), tally.silent.load(),
                tally.kept.load(), tally.cached.load(), tally.recordings.load(),
                tally.problems.load(), seconds);
    return tally.problems == 0 ? 0 : 1;
}
