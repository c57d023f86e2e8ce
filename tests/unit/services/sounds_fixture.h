#pragma once

#include "platform/Runtime.h"
#include "platform/Trace.h"
#include "services/Sounds.h"
#include "support/HeadlessRuntime.h"
#include "support/ScratchFolder.h"
#include "support/SoundFixtures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace sounds_test {

struct CueFile {
    std::string cue;
    double seconds;
};

// The cues the tests play, with their lengths in seconds.
inline const std::vector<CueFile> kCues = {
    {"Beep1", 0.5}, {"Woosh1", 0.5}, {"Gem_Reveal", 3},  {"music11", 4}, {"music12", 4},
    {"music13", 4}, {"music0", 4},   {"music21", 4},     {"music5", 1},  {"music6", 2},
    {"music7", 6},  {"slider", 2},   {"Beamer_Loop", 3},
};

// Writes an asset folder with a cue list and a WAV file of the right length per cue.
inline void writeSoundAssets(const testing_support::ScratchFolder& folder,
                             const std::vector<CueFile>& cues) {
    std::filesystem::create_directories(folder.path() / "sounds");
    const testing_support::WavFormat format{8000, 1, 8};
    std::string list = "// cue list written by the test\n{ \"cues\": {\n";
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const CueFile& c = cues[i];
        const int frames = static_cast<int>(std::lround(c.seconds * format.rate));
        testing_support::writeBytes(folder / ("sounds/" + c.cue + ".wav"),
                                    testing_support::wavBytes(format, frames));
        list += "  \"" + c.cue + "\": {\"file\": \"sounds/" + c.cue + ".wav\", \"tone\": 440}";
        list += i + 1 < cues.size() ? ",\n" : "\n";
    }
    list += "} }\n";
    testing_support::writeBytes(folder / "sounds/cues.json", list);
}

// The sound service bound to a runtime on the recording audio backend, with the test
// cues in a scratch asset folder.
class SoundsTest : public ::testing::Test, protected testing_support::HeadlessRuntime<> {
protected:
    void SetUp() override {
        platform::setTraceEcho(false);
        platform::clearTrace();
        writeSoundAssets(folder, kCues);
        sounds().bind(runtime);
    }
    void TearDown() override {
        sounds().unbind();
        platform::setTraceEcho(true);
    }

    void loadCues() { ASSERT_TRUE(sounds().loadLibrary(folder.path().string())); }

    // Runs the game clock for whole logic steps.
    void wait(double seconds) {
        const int steps =
            static_cast<int>(std::lround(seconds * platform::Runtime::kStepsPerSecond));
        for (int i = 0; i < steps; ++i)
            runtime.step([] {});
    }

    // The plays of a cue, oldest first.
    std::vector<platform::RecordingAudio::Play> playsOf(const std::string& cue) const {
        std::vector<platform::RecordingAudio::Play> out;
        const std::string file = cue + ".wav";
        for (const auto& p : audio.plays())
            if (p.path.size() >= file.size() && p.path.ends_with("/" + file)) out.push_back(p);
        return out;
    }
    // The channel of the cue's last play; 0 when it never played.
    platform::ChannelId channelOf(const std::string& cue) const {
        auto plays = playsOf(cue);
        return plays.empty() ? 0 : plays.back().channel;
    }
    // The current volume of the cue's last play; -1 when it is not playing.
    double volumeOf(const std::string& cue) const { return audio.volume(channelOf(cue)); }
    bool playing(const std::string& cue) const { return audio.playing(channelOf(cue)); }

    int traced(const std::string& line) const {
        const auto& lines = platform::traceLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    services::Sounds& sounds() { return sounds_; }

    testing_support::ScratchFolder folder{"sounds"};
    services::Sounds sounds_;
};

// A test whose cues are loaded.
class SoundsLoaded : public SoundsTest {
protected:
    void SetUp() override {
        SoundsTest::SetUp();
        loadCues();
    }
};

} // namespace sounds_test
