// Checks the finished sounds of a built asset folder against the mix: every cue of the
// cue list loud as its kind wants, under the true-peak ceiling, without a click where
// it starts, ends or loops, music long enough and in stereo; and every recording in
// the source folder named in the sources list with a licence that allows shipping it.
//
//   sound_check --cues FILE --assets DIR [--sources SOURCES.md --recordings DIR --root DIR]
//               [--levels]
//
// Prints one line per problem and a summary (with --levels, also each kind's quietest
// and loudest cue and its highest true peak); exits 0 when there is none, 1 otherwise,
// 2 on bad usage. docs/sound-cues.md describes the checks.

#include "audio/Audio.h"
#include "audio/Loudness.h"
#include "sound_check/SoundCheck.h"
#include "sound_gen/CueList.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The spread of one kind: its quietest and loudest cue, and its highest true peak.
struct Spread {
    double low = 1e9, high = -1e9, peak = -1e9;
    std::string quietest, loudest;
    int count = 0;

    void add(const std::string& cue, double lufs, double truePeak) {
        ++count;
        if (lufs < low) low = lufs, quietest = cue;
        if (lufs > high) high = lufs, loudest = cue;
        peak = std::max(peak, truePeak);
    }
};

} // namespace

int main(int argc, char** argv) {
    std::string cues, assets, sources, recordings, root;
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto flag = std::find(args.begin(), args.end(), "--levels");
    const bool levels = flag != args.end();
    if (levels) args.erase(flag);
    bool usable = args.size() % 2 == 0;
    for (std::size_t i = 0; usable && i + 1 < args.size(); i += 2) {
        const std::string& arg = args[i];
        std::string* into = arg == "--cues"         ? &cues
                            : arg == "--assets"     ? &assets
                            : arg == "--sources"    ? &sources
                            : arg == "--recordings" ? &recordings
                            : arg == "--root"       ? &root
                                                    : nullptr;
        usable = into != nullptr;
        if (into) *into = args[i + 1];
    }
    if (!usable || cues.empty() || assets.empty() || sources.empty() != recordings.empty()) {
        std::fprintf(stderr, "usage: sound_check --cues FILE --assets DIR [--sources SOURCES.md "
                             "--recordings DIR --root DIR] [--levels]\n");
        return 2;
    }
    std::vector<std::string> problems;
    sound_gen::Problems listProblems;
    auto list = sound_gen::readCueList(cues, listProblems);
    problems.insert(problems.end(), listProblems.begin(), listProblems.end());
    std::size_t checked = 0;
    std::map<std::string, Spread> spreads;
    if (list)
        for (const sound_gen::Cue& cue : *list) {
            fs::path file = fs::path(assets) / cue.file;
            if (!fs::exists(file)) {
                fs::path other = file;
                other.replace_extension(file.extension() == ".ogg" ? ".wav" : ".ogg");
                file = other;
            }
            audio::Audio sound;
            if (!audio::readSound(file.string(), sound)) {
                problems.push_back(cue.name + ": " + file.string() + " cannot be read as a sound");
                continue;
            }
            ++checked;
            if (levels)
                spreads[cue.kind].add(cue.name, audio::loudness(sound), audio::truePeak(sound));
            auto found = sound_check::checkSound(sound, cue.name, cue.kind, cue.loudnessTarget());
            problems.insert(problems.end(), found.begin(), found.end());
        }
    if (!sources.empty()) {
        auto found = sound_check::checkSources(
            root.empty() ? fs::path(sources).parent_path() : fs::path(root), recordings, sources);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const auto& [kind, k] : spreads)
        std::printf("sound_check: %-7s %3d cues, %.1f (%s) to %.1f (%s) LUFS, true peak up to "
                    "%.1f dBTP\n",
                    kind.c_str(), k.count, k.low, k.quietest.c_str(), k.high, k.loudest.c_str(),
                    k.peak);
    for (const std::string& p : problems)
        std::fprintf(stderr, "sound_check: %s\n", p.c_str());
    std::printf("sound_check: %zu sounds checked, %zu problems\n", checked, problems.size());
    return problems.empty() ? 0 : 1;
}
