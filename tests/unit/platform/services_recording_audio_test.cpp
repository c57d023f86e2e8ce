/*
 * Checks the headless RecordingAudio, which reads sound files for their length and lets time
 * advance through update instead of a real clock. Files are written to a scratch folder or taken
 * from the Ogg fixture, loaded to handles and played as channels, and the fixture's handler
 * collects end notices in `ended`. With steps of 1/60 s the end of a sound can be predicted to the
 * exact step. Further cases cover broken files, stale channel ids, the log of plays and a handler
 * that starts a new sound.
 */
#include "platform/headless/RecordingAudio.h"
#include "support/ScratchFolder.h"
#include "support/SoundFixtures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace platform;
using testing_support::ScratchFolder;
using testing_support::WavFormat;

namespace {

constexpr double kStep = 1.0 / 60;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RecordingAudioTest : ::testing::Test {
    ScratchFolder folder{"recording-audio"};
    RecordingAudio audio;
    std::vector<ChannelId> ended;

    void SetUp() override {
        audio.setEndHandler([this](ChannelId c) { ended.push_back(c); });
    }
    std::string file(const std::string& name, const std::string& bytes) {
        std::string path = folder / name;
        EXPECT_TRUE(testing_support::writeBytes(path, bytes));
        return path;
    }
    // A sound of `seconds` at 22050 Hz mono.
    SoundHandle sound(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under 2205 for
        // 0.1 s would not lose one.
        int frames = static_cast<int>(seconds * 22050 + 0.5);
        return audio.load(
            file("s" + std::to_string(frames) + ".wav", testing_support::wavBytes({}, frames)));
    }
    // Steps the game clock until the channel ends; the number of steps, or -1.
    int stepsUntilEnd(ChannelId channel, int limit = 1000) {
        // Needs `ended` to be empty at the start; a leftover notice would stop it at step 1. The
        // count starts at 1, so the result is the number of updates made.
        for (int step = 1; step <= limit; ++step) {
            audio.update(kStep);
            if (!ended.empty()) {
                EXPECT_EQ(ended, std::vector<ChannelId>{channel});
                return step;
            }
        }
        return -1;
    }
};

struct WavCase {
    WavFormat format;
    int frames;
    double seconds;
};

TEST_F(RecordingAudioTest, WavLengthComesFromTheHeader) {
    // Seconds are frames over rate: 4410 / 44100 = 0.1 for the second row. The last row has a
    // header and no frames, and still has to load, with length 0.
    const WavCase cases[] = {
        {{22050, 1, 16}, 11025, 0.5},
        {{44100, 2, 16}, 4410, 0.1},
        {{8000, 1, 8}, 12000, 1.5},
        {{48000, 2, 24}, 0, 0.0},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.format.rate) + " Hz, " + std::to_string(c.format.bits) +
                     " bit");
        SoundHandle s = audio.load(file("case.wav", testing_support::wavBytes(c.format, c.frames)));
        ASSERT_NE(s, 0);
        EXPECT_NEAR(audio.length(s), c.seconds, 1e-9);
    }
}

TEST_F(RecordingAudioTest, WavChunksBeforeTheDataAreSkippedWithTheirPadding) {
    std::string wav = testing_support::wavBytes({}, 2205);
    // An odd-sized chunk between "fmt " and "data" takes a pad byte.
    std::string extra = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + '\0';
    // Offset 36 is where "data" begins: 12 bytes of RIFF header, 8 of chunk header and 16 of
    // format. The insert is 12 bytes: 8 of header, 3 of content and the pad. If the pad were not
    // skipped, the next chunk name would be read one byte early.
    wav.insert(36, extra);
    SoundHandle s = audio.load(file("list.wav", wav));
    ASSERT_NE(s, 0);
    EXPECT_NEAR(audio.length(s), 0.1, 1e-9);
}

TEST_F(RecordingAudioTest, OggLengthIsTheLastGranuleOverTheRate) {
    SoundHandle s = audio.load(testing_support::toneOggPath());
    ASSERT_NE(s, 0);
    EXPECT_NEAR(audio.length(s), testing_support::kToneOggSeconds, 1e-9);
}

TEST_F(RecordingAudioTest, FilesThatCannotBeReadOrParsedAreNotLoaded) {
    std::string wav = testing_support::wavBytes({}, 100);
    std::string ogg = readAll(testing_support::toneOggPath());
    ASSERT_GT(ogg.size(), 3500u);
    std::string noByteRate = wav;
    // Bytes 28 to 31 hold the byte rate; at zero the data size cannot be turned into seconds.
    noByteRate.replace(28, 4, std::string(4, '\0'));

    EXPECT_EQ(audio.load(folder / "missing.wav"), 0);
    EXPECT_EQ(audio.load(folder.path().string()), 0); // a folder
    EXPECT_EQ(audio.load(file("empty.wav", "")), 0);
    EXPECT_EQ(audio.load(file("text.ogg", "not a sound at all, just words")), 0);
    EXPECT_EQ(audio.load(file("nodata.wav", wav.substr(0, 36))), 0);
    EXPECT_EQ(audio.load(file("norate.wav", noByteRate)), 0);
    EXPECT_EQ(audio.load(file("headers.ogg", ogg.substr(0, 3460))), 0); // cut in the sound page
    EXPECT_EQ(audio.load(file("nothing.ogg", ogg.substr(0, 20))), 0);
}

TEST_F(RecordingAudioTest, UnknownHandlesHaveNoLengthAndDoNotPlay) {
    EXPECT_EQ(audio.length(0), 0);
    EXPECT_EQ(audio.length(7), 0);
    EXPECT_EQ(audio.play(0, 1, 0, 0), 0);
    EXPECT_EQ(audio.play(7, 1, 0, 0), 0);
    EXPECT_TRUE(audio.plays().empty());
}

TEST_F(RecordingAudioTest, SoundEndsOnTheGameClockAndIsForgotten) {
    ChannelId c = audio.play(sound(0.5), 1, 0, 0);
    ASSERT_NE(c, 0);
    EXPECT_TRUE(audio.playing(c));
    // 0.5 s at 60 steps a second is 30, even though 1/60 has no exact binary value and the sum can
    // carry rounding.
    EXPECT_EQ(stepsUntilEnd(c), 30);
    EXPECT_FALSE(audio.playing(c));
    audio.update(kStep);
    EXPECT_EQ(ended.size(), 1u);
}

struct LoopCase {
    int loops;
    double offset;
    int steps;
};

TEST_F(RecordingAudioTest, RepeatsAndStartOffsetSetWhenTheSoundEnds) {
    // Steps are the time left in the first pass plus the full repeats, times 60: one repeat from
    // 0.25 gives 0.25 + 0.5 = 0.75 s, so 45. An offset past the end finishes at the first update,
    // and a negative one counts as 0.
    const LoopCase cases[] = {
        {0, 0, 30}, {2, 0, 90}, {1, 0.25, 45}, {0, 0.25, 15}, {0, 5, 1}, {0, -1, 30},
    };
    SoundHandle s = sound(0.5);
    for (const LoopCase& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " offset " + std::to_string(c.offset));
        ended.clear();
        EXPECT_EQ(stepsUntilEnd(audio.play(s, 1, c.loops, c.offset)), c.steps);
    }
}

TEST_F(RecordingAudioTest, EndlessLoopNeverEndsByItself) {
    ChannelId c = audio.play(sound(0.1), 1, -1, 0.05);
    audio.update(3600);
    EXPECT_TRUE(audio.playing(c));
    EXPECT_TRUE(ended.empty());
    audio.stop(c);
    EXPECT_FALSE(audio.playing(c));
}

TEST_F(RecordingAudioTest, StoppedChannelsGiveNoEndNotice) {
    SoundHandle s = sound(0.1);
    ChannelId a = audio.play(s, 1, 0, 0);
    ChannelId b = audio.play(s, 1, 0, 0);
    ChannelId c = audio.play(s, 1, 0, 0);
    audio.stop(a);
    audio.update(1);
    // Both sounds end within the same update, and their notices come in the order they were
    // played.
    EXPECT_EQ(ended, (std::vector<ChannelId>{b, c}));

    ended.clear();
    ChannelId d = audio.play(s, 1, 0, 0);
    ChannelId e = audio.play(s, 1, 3, 0);
    audio.stopAll();
    EXPECT_FALSE(audio.playing(d));
    EXPECT_FALSE(audio.playing(e));
    audio.update(10);
    EXPECT_TRUE(ended.empty());
}

TEST_F(RecordingAudioTest, ChannelIdsAreNeverReused) {
    SoundHandle s = sound(0.1);
    ChannelId first = audio.play(s, 1, 0, 0);
    audio.stop(first);
    ChannelId second = audio.play(s, 1, 0, 0);
    EXPECT_NE(first, second);
    audio.stop(first); // a stale id leaves the new sound alone
    EXPECT_TRUE(audio.playing(second));
}

TEST_F(RecordingAudioTest, PlaysAreLoggedWithClampedVolume) {
    std::string path = folder / "log.wav";
    ASSERT_TRUE(testing_support::writeBytes(path, testing_support::wavBytes({}, 2205)));
    SoundHandle s = audio.load(path);
    ChannelId loud = audio.play(s, 1.7, 2, 0.05);
    ChannelId quiet = audio.play(s, 0.25, -1, 0);

    ASSERT_EQ(audio.plays().size(), 2u);
    const RecordingAudio::Play& p = audio.plays()[0];
    EXPECT_EQ(p.path, path);
    EXPECT_EQ(p.volume, 1.0);
    EXPECT_EQ(p.loops, 2);
    EXPECT_DOUBLE_EQ(p.startOffset, 0.05);
    EXPECT_EQ(p.channel, loud);
    EXPECT_EQ(audio.plays()[1].channel, quiet);

    EXPECT_EQ(audio.volume(quiet), 0.25);
    audio.setVolume(quiet, -3);
    EXPECT_EQ(audio.volume(quiet), 0.0);
    audio.stop(quiet);
    // -1 marks a channel that is no longer playing, distinct from the 0.0 of a silent one.
    EXPECT_EQ(audio.volume(quiet), -1);
    audio.setVolume(quiet, 0.5); // no effect on a stopped channel
    EXPECT_EQ(audio.volume(quiet), -1);
}

TEST_F(RecordingAudioTest, EndHandlerMayStartTheNextSound) {
    SoundHandle s = sound(0.1);
    ChannelId next = 0;
    audio.setEndHandler([&](ChannelId) { next = audio.play(s, 1, 0, 0); });
    audio.play(s, 1, 0, 0);
    // The step is twice the sound's length, yet the sound started by the handler must not be moved
    // on by the same update, or it would already have ended here.
    audio.update(0.2);
    ASSERT_NE(next, 0);
    EXPECT_TRUE(audio.playing(next));
}

} // namespace
