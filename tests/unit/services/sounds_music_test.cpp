/*
 * Checks the looping sounds of services::Sounds: music that cross-fades between two channels, and
 * ambience and radio with one sound each. The tests call the service, advance the game clock with
 * wait(), and read volumes, plays and trace lines back from the recording audio backend. Fades
 * move only with clock steps, so a level read before wait() is the starting level and one read
 * after a full second is the final one.
 */
#include "sounds_fixture.h"

namespace sounds_test {
namespace {

class SoundsMusic : public SoundsLoaded {};

TEST_F(SoundsMusic, TheSameTrackKeepsPlayingAndTheNextCrossFades) {
    sounds().playMusic(12);
    EXPECT_EQ(volumeOf("music12"), 0); // rises from silence
    wait(1);
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9);
    // This is the channel the next track will take, not the one in use: 1 on a fresh binding, 2
    // after the first track, 1 again after the second.
    EXPECT_EQ(sounds().channelChoice(), 2);

    sounds().playMusic(12);
    // Half a second is enough to expose a restarted fade, which would stand at 0.4 here and not at
    // 0.8.
    wait(0.5);
    EXPECT_EQ(playsOf("music12").size(), 1u);
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9);
    EXPECT_EQ(sounds().channelChoice(), 2);

    sounds().playMusic(13);
    EXPECT_EQ(sounds().musicNum(), 13);
    EXPECT_EQ(sounds().channelChoice(), 1);
    // Both fades are linear over one second, so halfway the rising and the falling track meet at
    // 0.8 / 2 = 0.4.
    wait(0.5);
    EXPECT_NEAR(volumeOf("music13"), 0.4, 1e-6);
    EXPECT_NEAR(volumeOf("music12"), 0.4, 1e-6);
    wait(0.5);
    EXPECT_NEAR(volumeOf("music13"), 0.8, 1e-9);
    EXPECT_EQ(volumeOf("music12"), 0);
    EXPECT_TRUE(playing("music12")); // silent until its channel is used again
    EXPECT_EQ(playsOf("music13").back().loops, -1);
}

TEST_F(SoundsMusic, AThirdTrackTakesTheFirstChannel) {
    sounds().playMusic(12);
    sounds().playMusic(13);
    wait(0.5);

    // music12 holds channel 1 and music13 channel 2, so this track takes channel 1 and cuts
    // music12 in the middle of its fade. music13 fades out from whatever level it had reached.
    sounds().playMusic(11, 0.6);
    EXPECT_FALSE(playing("music12"));
    wait(1);

    EXPECT_NEAR(volumeOf("music11"), 0.6, 1e-9);
    EXPECT_EQ(volumeOf("music13"), 0);
    EXPECT_EQ(sounds().musicVolume(), 0.6);
    EXPECT_EQ(sounds().channelChoice(), 2);
}

TEST_F(SoundsMusic, StopMusicStopsBothChannelsAtOnce) {
    sounds().playMusic(12);
    sounds().playMusic(13);
    wait(0.5);

    sounds().stopMusic();

    EXPECT_EQ(sounds().musicNum(), 0);
    EXPECT_FALSE(playing("music12"));
    EXPECT_FALSE(playing("music13"));
    wait(1); // the fades that were running touch nothing
}

TEST_F(SoundsMusic, AfterStopMusicTrackZeroDoesNothing) {
    sounds().playMusic(12);
    sounds().stopMusic();
    platform::clearTrace();

    // stopMusic() leaves the track number at 0, so asking for 0 counts as asking for the current
    // track. The cue music0 exists in the test library, so a missing cue cannot be the reason for
    // the silence.
    sounds().playMusic(0);

    EXPECT_TRUE(playsOf("music0").empty());
    EXPECT_TRUE(platform::traceLines().empty());
    EXPECT_EQ(sounds().musicNum(), 0);
}

TEST_F(SoundsMusic, AMissingTrackIsIgnoredUntilAnotherTrackWasAsked) {
    sounds().playMusic(12);
    wait(1);

    sounds().playMusic(14);
    // The number is remembered even though the cue is missing, so this repeat is taken for the
    // current track and leaves no second trace line. Asking for 13 in between changes the number,
    // and 14 is looked up again.
    sounds().playMusic(14);
    wait(1);

    EXPECT_EQ(traced("music14  sound class not found"), 1);
    EXPECT_EQ(sounds().musicNum(), 14);
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9); // the old track plays on

    sounds().playMusic(13);
    sounds().playMusic(14);
    EXPECT_EQ(traced("music14  sound class not found"), 2);
    EXPECT_TRUE(playing("music13"));
}

TEST_F(SoundsMusic, ANegativeNumberNamesNoTrack) {
    sounds().playMusic(12);
    platform::clearTrace();

    sounds().playMusic(-3);

    EXPECT_EQ(sounds().musicNum(), 12);
    EXPECT_TRUE(platform::traceLines().empty());
    EXPECT_EQ(audio.plays().size(), 1u);
}

TEST_F(SoundsMusic, TheMusicSliderMovesOnlyTheTrackLastStarted) {
    sounds().playMusic(12);
    wait(1);
    sounds().playMusic(13);

    // music12 is just beginning to fade out. The slider sends music13 to 0.5 x 0.8 = 0.4, while
    // music12 must still end at silence and not be lifted to the new level.
    sounds().adjustVolume(0.5, 1);
    wait(1);

    EXPECT_NEAR(volumeOf("music13"), 0.4, 1e-9);
    EXPECT_EQ(volumeOf("music12"), 0);
}

// --- ambience ---

TEST_F(SoundsMusic, AmbienceReplacesTheOldOneAndLoops) {
    sounds().playAmbient("music0", 0.4);
    sounds().setAmbientNum(1);
    const platform::ChannelId office = channelOf("music0");

    sounds().playAmbient("music21");
    sounds().setAmbientNum(21);

    EXPECT_FALSE(audio.playing(office));
    // The default volume 1 x the starting musicVolume 0.5 x allVolume 1.
    EXPECT_NEAR(volumeOf("music21"), 0.5, 1e-9);
    EXPECT_EQ(playsOf("music21").back().loops, -1);
    EXPECT_EQ(sounds().ambientNum(), 21);

    sounds().stopAmbient();
    EXPECT_FALSE(playing("music21"));
    EXPECT_EQ(sounds().ambientNum(), -1);
}

TEST_F(SoundsMusic, AMissingAmbienceLeavesSilence) {
    sounds().playAmbient("music0");

    // The old ambience is stopped before the new cue is looked up, so a missing cue ends in
    // silence. The radio does it the other way round and keeps its old sound.
    sounds().playAmbient("music99");

    EXPECT_FALSE(playing("music0"));
    EXPECT_EQ(traced("music99  sound class not found"), 1);
}

TEST_F(SoundsMusic, ARestartedAmbienceIsNotMovedByTheOldFade) {
    sounds().playAmbient("music0");
    sounds().adjustVolume(0, 1); // fading to silence
    wait(0.5);
    sounds().adjustVolume(1, 1);
    // The slider's fade heads for allVolume x musicVolume = 0.5. If it still ran on this channel,
    // the new ambience would end there and not at its own 0.3.
    sounds().playAmbient("music21", 0.6);
    wait(1);

    EXPECT_NEAR(volumeOf("music21"), 0.6 * 0.5, 1e-9);
}

// --- radio ---

TEST_F(SoundsMusic, ANewRadioSoundReplacesTheOldAndStopRadioSilencesIt) {
    sounds().playRadio("Beamer_Loop");
    const platform::ChannelId beamer = channelOf("Beamer_Loop");

    sounds().playRadio("slider", 0.1, true);

    EXPECT_FALSE(audio.playing(beamer));
    EXPECT_TRUE(playing("slider"));
    EXPECT_EQ(playsOf("slider").back().loops, -1);
    EXPECT_EQ(sounds().radioSettingVolume(), 0.1);

    sounds().stopRadio();
    EXPECT_FALSE(playing("slider"));
}

TEST_F(SoundsMusic, AMissingRadioCueLeavesTheOldOnePlaying) {
    sounds().playRadio("Beamer_Loop", 0.5);

    sounds().playRadio("Foghorn");

    EXPECT_TRUE(playing("Beamer_Loop"));
    EXPECT_EQ(sounds().radioSettingVolume(), 0.5);
}

TEST_F(SoundsMusic, TheRadioStartsAtARandomWholeMillisecondInItsFirstHalf) {
    platform::Random expected{1}; // the runtime's generator, replayed
    const double length = 3;
    for (int i = 0; i < 40; ++i) {
        sounds().playRadio("Beamer_Loop");
        const double offset = playsOf("Beamer_Loop").back().startOffset;

        // The factor 500 is half the length in milliseconds: a draw of 0.5 gives ceil(0.5 x 3 x
        // 500) = 750, so 0.75 s. The replay stays in step only while each playRadio() takes
        // exactly one number from the generator.
        EXPECT_DOUBLE_EQ(offset, std::ceil(expected.next() * length * 500) / 1000);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, length / 2);
        EXPECT_NEAR(offset * 1000, std::round(offset * 1000), 1e-6);
    }
}

TEST_F(SoundsMusic, InDragModeTheRadioFollowsTheDragSpeed) {
    sounds().adjustVolume(0.8, 2);
    sounds().playRadio("slider", 0.5, true);
    EXPECT_EQ(volumeOf("slider"), 0);

    const double full = 1 * 0.8 * 0.5; // radioVolume x effectVolume x vol
    struct Speed {
        double speed;
        double volume;
    };
    // The level is full x speed / 10, capped at full, which is 0.4 here: speed 5 gives 0.2, speed
    // 20 still 0.4. The speeds go up and down to show that each call sets the level afresh.
    for (Speed s :
         {Speed{5, full / 2}, Speed{20, full}, Speed{10, full}, Speed{0, 0}, Speed{1, full / 10}}) {
        sounds().updateRadio(s.speed);
        EXPECT_NEAR(volumeOf("slider"), s.volume, 1e-9) << "speed " << s.speed;
    }
}

TEST_F(SoundsMusic, UpdateRadioWithoutARadioDoesNothing) {
    sounds().updateRadio(10);
    sounds().playRadio("slider", 1, true);
    sounds().stopRadio();

    sounds().updateRadio(10);

    EXPECT_FALSE(playing("slider"));
}

} // namespace
} // namespace sounds_test
