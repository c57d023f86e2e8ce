// Makes the placeholder sounds of the cue list, so every cue the game plays exists and
// has a length before real recordings are in.
//
//   sound_gen --cues FILE --source DIR --out DIR --work DIR [--force] [--verbose]
//
// For each cue whose file is not in the source asset folder DIR, writes OUT/<file>:
// with sox from the cue's recipe, with espeak-ng (and sox) for voice cues, and as
// silence of the planned length when those programs are missing or fail. Made sounds
// are Ogg Vorbis (<file> with the extension .ogg, whichever the cue list names); a
// silent stand-in is WAV (.wav), as only sox can compress. The game finds either. A file newer
// than both the cue list and this program is kept, unless --force. Work files go to
// the work folder; --verbose prints every command it runs. The format is described in
// docs/sound-cues.md.
//
// Exits 0 when every cue has its file, 1 when the cue list or a cue is unusable (each
// problem is printed), 2 on bad usage.

#include "sound_gen/CueList.h"
#include "sound_gen/Process.h"
#include "sound_gen/Recipe.h"
#include "sound_gen/SilentWav.h"
#include "sound_gen/SoxMaker.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;
using namespace sound_gen;

namespace {

struct Options {
    std::string cues, source, out, work;
    bool force = false;
};

struct Tools {
    std::string sox;
    std::string espeak;
};

struct Tally {
    int sox = 0, spoken = 0, silent = 0, kept = 0, recordings = 0, problems = 0;
};

void report(const std::string& message) {
    std::fprintf(stderr, "sound_gen: %s\n", message.c_str());
}

bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string* into = arg == "--cues"     ? &o.cues
                            : arg == "--source" ? &o.source
                            : arg == "--out"    ? &o.out
                            : arg == "--work"   ? &o.work
                                                : nullptr;
        if (arg == "--force")
            o.force = true;
        else if (arg == "--verbose")
            setEchoCommands(true);
        else if (into && i + 1 < argc)
            *into = argv[++i];
        else
            return false;
    }
    return !o.cues.empty() && !o.source.empty() && !o.out.empty() && !o.work.empty();
}

// The time a kept file must be newer than: the cue list's, or this program's when
// that is newer (a changed generator remakes everything).
fs::file_time_type reference(const std::string& cues) {
    std::error_code error;
    fs::file_time_type newest = fs::last_write_time(cues, error);
    fs::file_time_type self = fs::last_write_time("/proc/self/exe", error);
    if (!error && self > newest) newest = self;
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

// A voice line: espeak-ng speaks the text from a file (so no text is ever read as an
// option), sox brings it to 44.1 kHz and the cue's level. Without sox espeak-ng's own
// file is used as it is.
bool speak(const Cue& cue, const Tools& tools, const Options& o, const fs::path& out) {
    if (tools.espeak.empty()) return false;
    std::string voice = "en";
    std::string speed = "160";
    if (cue.make.is_object()) {
        if (cue.make.contains("voice") && cue.make["voice"].is_string())
            voice = cue.make["voice"].get<std::string>();
        if (cue.make.contains("speed") && cue.make["speed"].is_number())
            speed = std::to_string(
                std::lround(std::clamp(cue.make["speed"].get<double>(), 80.0, 450.0)));
    }
    fs::path textFile = fs::path(o.work) / (stemOf(cue.name) + ".txt");
    fs::path spoken = fs::path(o.work) / (stemOf(cue.name) + "-spoken.wav");
    fs::path levelled = fs::path(o.work) / (stemOf(cue.name) + "-levelled.wav");
    std::ofstream(textFile) << cue.text << "\n";
    bool ok = runProgram(
        {tools.espeak, "-v", voice, "-s", speed, "-f", textFile.string(), "-w", spoken.string()});
    if (ok && !tools.sox.empty()) {
        ok = runProgram({tools.sox, "-V1", spoken.string(), "-r", "44100", "-c", "1", "-b", "16",
                         levelled.string(), "gain", "-n", std::to_string(cue.level())});
        ok = ok && (isOgg(out.string())
                        ? encodeOgg(tools.sox, levelled.string(), out.string())
                        : runProgram({tools.sox, "-V1", levelled.string(), out.string()}));
    } else if (ok) {
        std::error_code error;
        fs::copy_file(spoken, out, fs::copy_options::overwrite_existing, error);
        ok = !error;
    }
    std::error_code ignored;
    fs::remove(textFile, ignored);
    fs::remove(spoken, ignored);
    fs::remove(levelled, ignored);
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

// Where the cue's placeholder goes: compressed when sox is there, else a silent WAV.
fs::path placeholderFile(const Cue& cue, const Tools& tools, const Options& o) {
    fs::path out = fs::path(o.out) / cue.file;
    out.replace_extension(tools.sox.empty() ? ".wav" : ".ogg");
    return out;
}

// A placeholder made under the other extension in an earlier build would shadow the
// new one for a cue list naming that extension: it goes.
void removeStaleSibling(const fs::path& made) {
    std::error_code ignored;
    fs::remove(sibling(made), ignored);
}

void makeCue(const Cue& cue, const Tools& tools, const Options& o, fs::file_time_type since,
             Tally& tally) {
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
    if (!o.force && upToDate(out, since, canMake)) {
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

    if (cue.isVoice() && usable && speak(cue, tools, o, out)) {
        ++tally.spoken;
        return;
    }
    if (recipe && !tools.sox.empty() &&
        SoxMaker(tools.sox, o.work, stemOf(cue.name)).make(*recipe, cue.level(), out.string())) {
        ++tally.sox;
        return;
    }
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

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: sound_gen --cues FILE --source DIR --out DIR --work DIR "
                             "[--force] [--verbose]\nmakes the placeholder sounds of a cue list\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    Problems problems;
    std::optional<std::vector<Cue>> cues = readCueList(options.cues, problems);
    for (const std::string& p : problems)
        report(p);
    if (!cues) return 1;

    Tools tools{findProgram("sox"), findProgram("espeak-ng")};
    if (tools.sox.empty()) report("sox is not on PATH: sounds are made as silence");
    if (tools.espeak.empty()) report("espeak-ng is not on PATH: voice lines are made as silence");

    std::error_code error;
    fs::create_directories(options.work, error);
    if (error) report("cannot make the work folder " + options.work + ": " + error.message());

    Tally tally;
    tally.problems = static_cast<int>(problems.size());
    const fs::file_time_type since = reference(options.cues);
    for (const Cue& cue : *cues)
        makeCue(cue, tools, options, since, tally);

    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("sound_gen: %zu cues: %d made with sox, %d spoken, %d silent, %d up to date, "
                "%d recordings, %d problems (%.1f s)\n",
                cues->size(), tally.sox, tally.spoken, tally.silent, tally.kept, tally.recordings,
                tally.problems, seconds);
    return tally.problems == 0 ? 0 : 1;
}
