/*
 * Judges finished sounds and the paperwork of recordings, returning every problem as a line of
 * text, so an empty list means a pass. One path measures a decoded sound against the limits in the
 * header, choosing between a seam test and an edge test by the cue's kind. The other reads a
 * Markdown table into a map from file to licence, walks the recordings folder against it, then
 * walks the map back against what was found. The two paths share no state, and nothing is kept
 * between calls.
 */
#include "SoundCheck.h"

#include "audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace sound_check {

namespace fs = std::filesystem;

namespace {

// Rounds for the messages only; the limits are compared with the unrounded values.
std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// How far sample i lies from the line through the two before it.
double jump(const audio::Audio& s, std::size_t i, std::size_t before1, std::size_t before2, int c) {
    return std::fabs(s.at(i, c) - (2 * s.at(before1, c) - s.at(before2, c)));
}

// Backticks go too, so a table cell written as code still equals the plain path or licence name.
std::string trim(const std::string& text) {
    const std::size_t a = text.find_first_not_of(" \t`");
    if (a == std::string::npos) return {};
    const std::size_t b = text.find_last_not_of(" \t`");
    return text.substr(a, b - a + 1);
}

} // namespace

double seamStep(const audio::Audio& sound) {
    const std::size_t n = sound.frames();
    if (n < 64) return 0;
    double worst = 0;
    for (int c = 0; c < sound.channels; ++c) {
        const double seam = jump(sound, 0, n - 1, n - 2, c);
        double nearby = 0;
        // Starts at 2 because a jump needs two samples before it. The 64-frame minimum keeps both
        // 30-sample windows, at the start and at the end, inside the sound.
        for (std::size_t i = 2; i < 32; ++i) {
            nearby = std::max(nearby, jump(sound, i, i - 1, i - 2, c));
            const std::size_t j = n - i;
            nearby = std::max(nearby, jump(sound, j, j - 1, j - 2, c));
        }
        // Example: a channel ending 0.10, 0.12 points to 0.14; a first sample of 0.20 jumps 0.06.
        // With 0.01 as the largest nearby jump, 0.06 - 0.02 leaves 0.04, which is over kStepLimit.
        // The worst channel counts.
        worst = std::max(worst, seam - 2 * nearby);
    }
    return worst;
}

std::vector<std::string> checkSound(const audio::Audio& sound, const std::string& name,
                                    const std::string& kind, double target) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    // Must come first: the edge test below reads frame 0 and frame frames() - 1, which an empty
    // sound does not have.
    if (sound.frames() == 0) {
        problem("has no sound");
        return problems;
    }
    const double loudness = audio::loudness(sound);
    if (std::fabs(loudness - target) > kLoudnessTolerance)
        problem("loudness " + fixed(loudness) + " LUFS, its kind (" + kind + ") wants " +
                fixed(target) + " +- " + fixed(kLoudnessTolerance));
    const double peak = audio::truePeak(sound);
    if (peak > kPeakCeiling)
        problem("true peak " + fixed(peak) + " dBTP, above " + fixed(kPeakCeiling));
    const bool loop = kind == "music" || kind == "ambient" || kind == "radio";
    if (loop) {
        if (seamStep(sound) > kStepLimit) problem("steps at the loop's seam (a click)");
    } else {
        // A sound played once meets silence at both ends, so the sample's own height is the step.
        float first = 0, last = 0;
        for (int c = 0; c < sound.channels; ++c) {
            first = std::max(first, std::fabs(sound.at(0, c)));
            last = std::max(last, std::fabs(sound.at(sound.frames() - 1, c)));
        }
        if (first > kStepLimit) problem("starts with a step (a click)");
        if (last > kStepLimit) problem("is cut off at its end (a click)");
    }
    if (kind == "music") {
        if (sound.seconds() < kShortestMusic)
            problem("lasts " + fixed(sound.seconds()) + " s, music lasts at least " +
                    fixed(kShortestMusic));
        if (sound.channels != 2) problem("music must be stereo");
    }
    return problems;
}

bool allowedLicence(const std::string& spdx) {
    // Names match exactly, case included, so an empty cell or a combined expression such as "MIT
    // OR Zlib" is refused.
    static const std::set<std::string> kAllowed = {
        "CC0-1.0",      "MIT",  "CC-BY-3.0", "CC-BY-4.0", "BSD-2-Clause",
        "BSD-3-Clause", "Zlib", "ISC",       "Unlicense", "LicenseRef-public-domain"};
    return kAllowed.contains(spdx);
}

std::vector<std::string> checkSources(const fs::path& root, const fs::path& folder,
                                      const fs::path& sourcesList) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> licences; // file -> licence
    std::ifstream in(sourcesList);
    if (!in) problems.push_back(sourcesList.string() + ": cannot be read");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind('|', 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream row(line.substr(1));
        std::string cell;
        while (std::getline(row, cell, '|'))
            cells.push_back(trim(cell));
        // Skips the heading row, the dashed rule beneath it and rows too short to have all four
        // columns.
        if (cells.size() < 4 || cells[0].empty() || cells[0] == "file" ||
            cells[0].find_first_not_of("-: ") == std::string::npos)
            continue;
        // The third column is the licence; if a file is listed twice, the later row wins.
        licences[cells[0]] = cells[2];
    }
    std::set<std::string> present;
    std::error_code error;
    // A missing folder is no problem by itself, but every row of the list is then reported below.
    if (fs::is_directory(folder, error))
        for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".wav" && ext != ".ogg" && ext != ".flac"))
                continue;
            // Worked out from the path text alone, so folder and root must both be relative or
            // both absolute. The result has to equal the table's first column letter for letter.
            const std::string rel = entry.path().lexically_relative(root).generic_string();
            present.insert(rel);
            auto it = licences.find(rel);
            if (it == licences.end())
                problems.push_back(rel + ": a recording the sources list does not name");
            else if (!allowedLicence(it->second))
                problems.push_back(rel + ": licence \"" + it->second +
                                   "\" does not allow shipping it in the game");
        }
    // Only .wav, .ogg and .flac files in lower case were gathered, so a row naming another type is
    // reported even if that file exists.
    for (const auto& [file, licence] : licences)
        if (!present.contains(file))
            problems.push_back(sourcesList.filename().string() + " names " + file +
                               ", which is not there");
    return problems;
}

} // namespace sound_check
