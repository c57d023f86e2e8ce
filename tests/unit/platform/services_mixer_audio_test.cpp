/*
 * Plays short generated WAV files and loads one Ogg file through MixerAudio on SDL's dummy driver,
 * with real time passing. A sound goes from a scratch file through load to a handle, and play
 * turns the handle into a channel id; 0 stands for failure in both. End notices reach the handler
 * from inside update, so tests that wait for an end keep calling it. The last test adds a second
 * backend, which gets no device and moves on by the time passed to update.
 */
#include "platform/Trace.h"
#include "platform/sdl/MixerAudio.h"
#include "support/ScratchFolder.h"
#include "support/SoundFixtures.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace platform;
using testing_support::ScratchFolder;
using Clock = std::chrono::steady_clock;

namespace {

// The dummy driver mixes in real time without a sound card, so nothing is heard.
struct MixerAudioTest : ::testing::Test {
    ScratchFolder folder{"mixer-audio"};
    // Held by pointer because members are built before SetUp runs, and SDL has to find the driver
    // variable set when the audio opens.
    std::unique_ptr<MixerAudio> audio;
    std::vector<ChannelId> ended;

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<MixerAudio>();
        ASSERT_TRUE(audio->deviceOpen());
        audio->setEndHandler([this](ChannelId c) { ended.push_back(c); });
    }

    // The name holds only the frame count, so sounds with equal counts share a path: 0.5 s at
    // 22050 Hz and 0.25 s at 44100 Hz both give s11025.wav.
    SoundHandle sound(double seconds, testing_support::WavFormat format = {}) {
        int frames = static_cast<int>(seconds * format.rate + 0.5);
        std::string path = folder / ("s" + std::to_string(frames) + ".wav");
        EXPECT_TRUE(testing_support::writeBytes(path, testing_support::wavBytes(format, frames)));
        return audio->load(path);
    }

    // Updates like the game loop until an end notice arrives or `limit` passes; the
    // time it took, or nothing.
    std::optional<double> waitForEnd(double limit = 2.0) {
        auto start = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - start).count() < limit) {
            audio->update(1.0 / 60);
            // `ended` is not cleared here, so a notice from before the call would end the wait at
            // once.
            if (!ended.empty()) return std::chrono::duration<double>(Clock::now() - start).count();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }
};

TEST_F(MixerAudioTest, LengthsOfWavAndOgg) {
    SoundHandle mono = sound(0.5);
    SoundHandle stereo = sound(0.25, {44100, 2, 16});
    SoundHandle ogg = audio->load(testing_support::toneOggPath());
    ASSERT_NE(mono, 0);
    ASSERT_NE(stereo, 0);
    ASSERT_NE(ogg, 0);
    EXPECT_NEAR(audio->length(mono), 0.5, 0.005);
    EXPECT_NEAR(audio->length(stereo), 0.25, 0.005);
    EXPECT_NEAR(audio->length(ogg), testing_support::kToneOggSeconds, 0.005);
    EXPECT_EQ(audio->length(0), 0);
    EXPECT_EQ(audio->length(99), 0);
}

TEST_F(MixerAudioTest, UnreadableFilesAreNotLoaded) {
    std::string text = folder / "text.wav";
    ASSERT_TRUE(testing_support::writeBytes(text, "no sound in here"));
    EXPECT_EQ(audio->load(folder / "missing.ogg"), 0);
    EXPECT_EQ(audio->load(text), 0);
    EXPECT_EQ(audio->play(0, 1, 0, 0), 0);
}

TEST_F(MixerAudioTest, ShortSoundEndsWithANoticeFromUpdate) {
    ChannelId c = audio->play(sound(0.05), 0.5, 0, 0);
    ASSERT_NE(c, 0);
    EXPECT_TRUE(audio->playing(c));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(ended, std::vector<ChannelId>{c});
    EXPECT_FALSE(audio->playing(c));
}

TEST_F(MixerAudioTest, StoppedSoundGivesNoNotice) {
    SoundHandle s = sound(0.05);
    ChannelId a = audio->play(s, 1, 0, 0);
    ChannelId b = audio->play(s, 1, -1, 0);
    audio->stop(a);
    audio->setVolume(b, 0.3);
    audio->stopAll();
    EXPECT_FALSE(audio->playing(a));
    EXPECT_FALSE(audio->playing(b));
    // 0.3 s is six times the sound's length, time enough for a wrong notice to show up.
    EXPECT_FALSE(waitForEnd(0.3));
}

TEST_F(MixerAudioTest, StaleChannelIdsLeaveLaterSoundsAlone) {
    SoundHandle s = sound(1.0);
    ChannelId first = audio->play(s, 1, 0, 0);
    audio->stop(first);
    ChannelId second = audio->play(s, 1, 0, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    audio->stop(first);
    audio->setVolume(first, 0);
    EXPECT_TRUE(audio->playing(second));
    audio->stop(second);
}

TEST_F(MixerAudioTest, StartOffsetSkipsAhead) {
    // Only 0.05 s of the 1.5 s is left to play, so the bound of 1 s lies well between a skip and a
    // full play.
    ChannelId c = audio->play(sound(1.5), 1, 0, 1.45);
    ASSERT_NE(c, 0);
    std::optional<double> took = waitForEnd();
    ASSERT_TRUE(took);
    EXPECT_LT(*took, 1.0) << "the sound played from its start";
}

TEST_F(MixerAudioTest, RepeatsAfterAnOffsetPlayTheWholeSound) {
    // The first pass has 0.05 s left and the repeat adds the full 0.3 s, about 0.35 s in all. A
    // repeat that also began at the offset would end after 0.1 s, below the bound.
    ChannelId c = audio->play(sound(0.3), 1, 1, 0.25);
    ASSERT_NE(c, 0);
    std::optional<double> took = waitForEnd();
    ASSERT_TRUE(took);
    EXPECT_GT(*took, 0.2) << "the repeat was skipped";
    EXPECT_EQ(ended, std::vector<ChannelId>{c});
}

TEST_F(MixerAudioTest, AllChannelsBusyGivesNoChannel) {
    SoundHandle s = sound(0.2);
    std::vector<ChannelId> channels;
    // Endless loops keep the 32 channels busy, so none frees itself before the next play is
    // refused.
    for (int i = 0; i < 32; ++i)
        channels.push_back(audio->play(s, 0, -1, 0));
    EXPECT_EQ(std::count(channels.begin(), channels.end(), 0), 0);
    EXPECT_EQ(audio->play(s, 1, 0, 0), 0);
    audio->stop(channels[3]);
    EXPECT_NE(audio->play(s, 1, 0, 0), 0);
}

TEST_F(MixerAudioTest, SecondBackendIsSilentButKeepsTime) {
    setTraceEcho(false);
    MixerAudio second;
    setTraceEcho(true);
    EXPECT_FALSE(second.deviceOpen());
    std::string path = folder / "silent.wav";
    ASSERT_TRUE(testing_support::writeBytes(path, testing_support::wavBytes({}, 11025)));
    SoundHandle s = second.load(path);
    ASSERT_NE(s, 0);
    EXPECT_DOUBLE_EQ(second.length(s), 0.5);
    std::vector<ChannelId> silentEnds;
    second.setEndHandler([&](ChannelId c) { silentEnds.push_back(c); });
    ChannelId c = second.play(s, 1, 0, 0);
    // Two updates of 0.25 s add up to exactly the 0.5 s length; no real time has to pass.
    second.update(0.25);
    EXPECT_TRUE(second.playing(c));
    second.update(0.25);
    EXPECT_EQ(silentEnds, std::vector<ChannelId>{c});
}

} // namespace
