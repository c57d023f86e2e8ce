// Checks the finished sounds of a built asset folder against the mix: every cue of the
// cue list loud as its kind wants, under the true-peak ceiling, without a click where
// it starts, ends or loops, music long enough and in stereo; and every recording in
// the source folder named in the sources list with a licence that allows shipping it.
//
//   sound_check --cues FILE --assets DIR [--sources SOURCES.md --recordings DIR --root DIR]
//
// Prints one line per problem and a summary; exits 0 when there is none, 1 otherwise,
// 2 on bad usage. docs/sound-cues.md describes the checks.

#include "audio/Audio.h"
#include "sound_check/SoundCheck.h"
#include "sound_gen/CueList.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::string cues, assets, sources, recordings, root;
    bool usable = argc % 2 == 1;
    for (int i = 1; usable && i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        std::string* into = arg == "--cues"         ? &cues
                            : arg == "--assets"     ? &assets
                            : arg == "--sources"    ? &sources
                            : arg == "--recordings" ? &recordings
                            : arg == "--root"       ? &root
                                                    : nullptr;
        usable = into != nullptr;
        if (into) *into = argv[i + 1];
    }
    if (!usable || cues.empty() || assets.empty() || sources.empty() != recordings.empty()) {
        std::fprintf(stderr, "usage: sound_check --cues FILE --assets DIR [--sources SOURCES.md "
                             "--recordings DIR --root DIR]\n");
        return 2;
    }
    std::vector<std::string> problems;
    sound_gen::Problems listProblems;
    auto list = sound_gen::readCueList(cues, listProblems);
    problems.insert(problems.end(), listProblems.begin(), listProblems.end());
    std::size_t checked = 0;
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
            auto found = sound_check::checkSound(sound, cue.name, cue.kind, cue.loudnessTarget());
            problems.insert(problems.end(), found.begin(), found.end());
        }
    if (!sources.empty()) {
        auto found = sound_check::checkSources(
            root.empty() ? fs::path(sources).parent_path() : fs::path(root), recordings, sources);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const std::string& p : problems)
        std::fprintf(stderr, "sound_check: %s\n", p.c_str());
    std::printf("sound_check: %zu sounds checked, %zu problems\n", checked, problems.size());
    return problems.empty() ? 0 : 1;
}
