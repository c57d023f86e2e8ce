// The generated cues on the real SDL_mixer backend: the dummy driver mixes them in
// real time with nothing heard; the disk driver writes the mixed sound to a file.

#include "platform/Trace.h"
#include "platform/headless/SoundFileLength.h"
#include "platform/sdl/MixerAudio.h"
#include "services/SoundLibrary.h"
#include "support/ScopedEnv.h"
#include "support/ScratchFolder.h"
#include "unit/services/cue_scanner.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <thread>

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

using testing_support::ScopedEnv;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The cue's file as the game finds it in the built asset folder.
std::string cuePath(const std::string& cue) {
    services::SoundLibrary library;
    if (!library.load(BIMLOW_ASSET_DIR)) return {};
    return library.fileFor(cue).value_or(std::string{});
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

class CuePlayback : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        audio = std::make_unique<MixerAudio>();
        ASSERT_TRUE(audio->deviceOpen()) << "no audio device on the dummy driver";
        audio->setEndHandler([this](ChannelId c) { ended.push_back(c); });
    }

    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<MixerAudio> audio;
    std::vector<ChannelId> ended;
};

TEST_P(CuePlayback, GeneratedCuePlaysToItsEndWithANotice) {
    std::string path = cuePath(GetParam());
    ASSERT_FALSE(path.empty()) << GetParam() << " is not in the cue list";
    std::optional<double> header = soundFileLength(readAll(path));
    ASSERT_TRUE(header) << path;
    SoundHandle sound = audio->load(path);
    ASSERT_NE(sound, 0) << path;
    double length = audio->length(sound);
    EXPECT_GT(length, 0);
    EXPECT_NEAR(length, *header, 0.001);

    ChannelId channel = audio->play(sound, 0.5, 0, 0);
    ASSERT_NE(channel, 0);
    auto start = Clock::now();
    while (ended.empty() && seconds(Clock::now() - start) < length + 2) {
        audio->update(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    double took = seconds(Clock::now() - start);
    ASSERT_EQ(ended, std::vector<ChannelId>{channel}) << "no end notice within " << took << " s";
    // The mixer reports the end once its last samples are mixed, up to two mixing
    // blocks (2048 frames each) before they would be heard.
    EXPECT_GT(took, length - 0.1) << "ended before its sound could have played";
    EXPECT_FALSE(audio->playing(channel));
    RecordProperty("length", std::to_string(length));
    RecordProperty("ended_after", std::to_string(took));
}

INSTANTIATE_TEST_SUITE_P(Cues, CuePlayback, ::testing::Values("Beep1", "Woosh4"));

TEST(CueDecoding, EveryCueDecodesToItsHeaderLength) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    MixerAudio audio;
    ASSERT_TRUE(audio.deviceOpen());
    std::string error;
    auto cues = cue_check::readCueFiles(std::string(BIMLOW_ASSET_DIR) + "/sounds/cues.json", error);
    ASSERT_FALSE(cues.empty()) << error;
    services::SoundLibrary library;
    ASSERT_TRUE(library.load(BIMLOW_ASSET_DIR));
    for (const auto& [name, file] : cues) {
        std::string path = library.fileFor(name).value_or(file);
        SoundHandle sound = audio.load(path);
        ASSERT_NE(sound, 0) << name << ": SDL_mixer cannot read " << path;
        std::optional<double> header = soundFileLength(readAll(path));
        ASSERT_TRUE(header) << path;
        // Files at other rates are resampled on loading, which may round the length.
        EXPECT_NEAR(audio.length(sound), *header, 0.01) << name;
    }
}

// Loudness of 16-bit stereo samples as sox reports it: on a scale of 0..1.
struct Loudness {
    double rms = 0;
    double peak = 0;
    double seconds = 0;
};

Loudness measureRaw(const std::string& bytes) {
    Loudness l;
    std::size_t samples = bytes.size() / 2;
    double sum = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        auto low = static_cast<std::uint8_t>(bytes[2 * i]);
        auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
        auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
        double v = value / 32768.0;
        sum += v * v;
        l.peak = std::max(l.peak, std::abs(v));
    }
    l.rms = samples ? std::sqrt(sum / static_cast<double>(samples)) : 0;
    l.seconds = static_cast<double>(samples) / (2 * 44100.0);
    return l;
}

// Plays the waltz loop through SDL's disk driver, which writes the mixed output to a
// raw file (44.1 kHz, 16-bit signed, stereo), and checks that it is not silent. With
// SDL_DISKAUDIOFILE set in the environment the file is written there and kept, to be
// measured with `sox -t raw -r 44100 -e signed -b 16 -c 2 FILE -n stat`.
TEST(CueDiskOutput, MusicLoopIsAudible) {
    testing_support::ScratchFolder folder("cue-disk");
    const char* wanted = std::getenv("SDL_DISKAUDIOFILE");
    std::string output = wanted ? wanted : folder / "out.raw";
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output);
    // A block of 2048 frames every 10 ms: faster than real time, and still paced.
    ScopedEnv delay("SDL_DISKAUDIODELAY",
                    std::getenv("SDL_DISKAUDIODELAY") ? std::getenv("SDL_DISKAUDIODELAY") : "10");
    constexpr double kPlay = 2.0;
    constexpr std::uintmax_t kBytes = static_cast<std::uintmax_t>(kPlay * 44100) * 4;
    {
        MixerAudio audio;
        ASSERT_TRUE(audio.deviceOpen()) << "the disk audio driver did not open";
        SoundHandle music = audio.load(cuePath("music12"));
        ASSERT_NE(music, 0);
        ASSERT_NE(audio.play(music, 1.0, -1, 0), 0);
        auto start = Clock::now();
        auto written = [&] {
            std::error_code missing;
            std::uintmax_t size = std::filesystem::file_size(output, missing);
            return missing ? 0 : size;
        };
        while (written() < kBytes + 64 * 1024 && seconds(Clock::now() - start) < 10) {
            audio.update(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        audio.stopAll();
    }
    Loudness loudness = measureRaw(readAll(output));
    ASSERT_GE(loudness.seconds, kPlay) << output << " holds too little sound";
    EXPECT_GT(loudness.rms, 0.01) << "the music is (nearly) silent";
    EXPECT_GT(loudness.peak, 0.1);
    EXPECT_LE(loudness.peak, 1.0);
    std::printf("disk output %s: %.2f s, RMS %.4f, peak %.4f\n", output.c_str(), loudness.seconds,
                loudness.rms, loudness.peak);
    RecordProperty("rms", std::to_string(loudness.rms));
    RecordProperty("peak", std::to_string(loudness.peak));
}

} // namespace
