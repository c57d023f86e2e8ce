/*
 * Runs music, ambience and radio calls on the static Sounds service and checks the outcome on the
 * recording audio backend. The SoundsLoaded set-up binds the service and loads the cues, a test
 * makes its calls, and wait steps the game clock so that fades and cue lengths run. Volumes and
 * channels are then looked up by cue name, which gives the last play of that cue. Music has two
 * channels for cross-fading, and channelChoice tells which one the next track takes. Ambience and
 * radio replace their own previous sound.
 */
#include "sounds_fixture.h"

namespace sounds_test {
namespace {

class SoundsMusic : public SoundsLoaded {};

TEST_F(SoundsMusic, TheSameTrackKeepsPlayingAndTheNextCrossFades) {
    // With no volume given the track aims at 0.8. The choice starts at 1 and flips to 2 once this
    // track has started.
    Sounds::playMusic(12);
    EXPECT_EQ(volumeOf("music12"), 0); // rises from silence
    wait(1);
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9);
    EXPECT_EQ(Sounds::channelChoice(), 2);

    // Asking for the running track again must neither add a play nor flip the channel choice, or
    // the music would restart.
    Sounds::playMusic(12);
    wait(0.5);
    EXPECT_EQ(playsOf("music12").size(), 1u);
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9);
    EXPECT_EQ(Sounds::channelChoice(), 2);

    Sounds::playMusic(13);
    EXPECT_EQ(Sounds::musicNum(), 13);
    EXPECT_EQ(Sounds::channelChoice(), 1);
    // Half of the one-second fade: one track has risen from 0 to 0.4 while the other has fallen
    // from 0.8 to 0.4.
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
    Sounds::playMusic(12);
    Sounds::playMusic(13);
    wait(0.5);

    // Tracks 12 and 13 took channels 1 and 2, so this one goes back to channel 1 and cuts track 12
    // in the middle of its fade-out. Track 13 now fades out from the 0.4 it had reached.
    Sounds::playMusic(11, 0.6);
    EXPECT_FALSE(playing("music12"));
    wait(1);

    EXPECT_NEAR(volumeOf("music11"), 0.6, 1e-9);
    EXPECT_EQ(volumeOf("music13"), 0);
    EXPECT_EQ(Sounds::musicVolume(), 0.6);
    EXPECT_EQ(Sounds::channelChoice(), 2);
}

TEST_F(SoundsMusic, StopMusicStopsBothChannelsAtOnce) {
    Sounds::playMusic(12);
    Sounds::playMusic(13);
    wait(0.5);

    Sounds::stopMusic();

    // Stopping leaves 0 here, which differs from the -1 of a service that has played no music.
    EXPECT_EQ(Sounds::musicNum(), 0);
    EXPECT_FALSE(playing("music12"));
    EXPECT_FALSE(playing("music13"));
    wait(1); // the fades that were running touch nothing
}

TEST_F(SoundsMusic, AfterStopMusicTrackZeroDoesNothing) {
    Sounds::playMusic(12);
    Sounds::stopMusic();
    platform::clearTrace();

    // Track 0 equals the number stopMusic left behind, so it counts as the current track. The
    // fixture does have a music0 cue, so a lookup would show up as a play.
    Sounds::playMusic(0);

    EXPECT_TRUE(playsOf("music0").empty());
    EXPECT_TRUE(platform::traceLines().empty());
    EXPECT_EQ(Sounds::musicNum(), 0);
}

TEST_F(SoundsMusic, AMissingTrackIsIgnoredUntilAnotherTrackWasAsked) {
    Sounds::playMusic(12);
    wait(1);

    Sounds::playMusic(14);
    // The number is remembered even though the cue is missing, so this repeat matches musicNum and
    // adds no second trace line. Track 13 in between changes the number, and the later request is
    // looked up again.
    Sounds::playMusic(14);
    wait(1);

    EXPECT_EQ(traced("music14  sound class not found"), 1);
    EXPECT_EQ(Sounds::musicNum(), 14);
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9); // the old track plays on

    Sounds::playMusic(13);
    Sounds::playMusic(14);
    EXPECT_EQ(traced("music14  sound class not found"), 2);
    EXPECT_TRUE(playing("music13"));
}

TEST_F(SoundsMusic, ANegativeNumberNamesNoTrack) {
    Sounds::playMusic(12);
    platform::clearTrace();

    // Unlike a missing track, a negative number is not remembered: musicNum stays 12 and nothing
    // is traced.
    Sounds::playMusic(-3);

    EXPECT_EQ(Sounds::musicNum(), 12);
    EXPECT_TRUE(platform::traceLines().empty());
    EXPECT_EQ(audio.plays().size(), 1u);
}

TEST_F(SoundsMusic, TheMusicSliderMovesOnlyTheTrackLastStarted) {
    Sounds::playMusic(12);
    wait(1);
    Sounds::playMusic(13);

    // The second argument picks the slider: 1 is music, 2 is effects. Track 13 ends at 0.5 x 0.8 =
    // 0.4, while track 12 must still finish its fade to 0.
    Sounds::adjustVolume(0.5, 1);
    wait(1);

    EXPECT_NEAR(volumeOf("music13"), 0.4, 1e-9);
    EXPECT_EQ(volumeOf("music12"), 0);
}

// --- ambience ---

TEST_F(SoundsMusic, AmbienceReplacesTheOldOneAndLoops) {
    Sounds::playAmbient("music0", 0.4);
    Sounds::setAmbientNum(1);
    const platform::ChannelId office = channelOf("music0");

    Sounds::playAmbient("music21");
    Sounds::setAmbientNum(21);

    EXPECT_FALSE(audio.playing(office));
    EXPECT_NEAR(volumeOf("music21"), 0.5, 1e-9);
    EXPECT_EQ(playsOf("music21").back().loops, -1);
    EXPECT_EQ(Sounds::ambientNum(), 21);

    Sounds::stopAmbient();
    EXPECT_FALSE(playing("music21"));
    EXPECT_EQ(Sounds::ambientNum(), -1);
}

TEST_F(SoundsMusic, AMissingAmbienceLeavesSilence) {
    Sounds::playAmbient("music0");

    // The old ambience stops even though the new cue is missing; music and radio keep the old
    // sound in that case.
    Sounds::playAmbient("music99");

    EXPECT_FALSE(playing("music0"));
    EXPECT_EQ(traced("music99  sound class not found"), 1);
}

TEST_F(SoundsMusic, ARestartedAmbienceIsNotMovedByTheOldFade) {
    Sounds::playAmbient("music0");
    Sounds::adjustVolume(0, 1); // fading to silence
    wait(0.5);
    Sounds::adjustVolume(1, 1);
    Sounds::playAmbient("music21", 0.6);
    wait(1);

    EXPECT_NEAR(volumeOf("music21"), 0.6 * 0.5, 1e-9);
}

// --- radio ---

TEST_F(SoundsMusic, ANewRadioSoundReplacesTheOldAndStopRadioSilencesIt) {
    Sounds::playRadio("Beamer_Loop");
    const platform::ChannelId beamer = channelOf("Beamer_Loop");

    Sounds::playRadio("slider", 0.1, true);

    EXPECT_FALSE(audio.playing(beamer));
    EXPECT_TRUE(playing("slider"));
    EXPECT_EQ(playsOf("slider").back().loops, -1);
    EXPECT_EQ(Sounds::radioSettingVolume(), 0.1);

    Sounds::stopRadio();
    EXPECT_FALSE(playing("slider"));
}

TEST_F(SoundsMusic, AMissingRadioCueLeavesTheOldOnePlaying) {
    Sounds::playRadio("Beamer_Loop", 0.5);

    Sounds::playRadio("Foghorn");

    EXPECT_TRUE(playing("Beamer_Loop"));
    EXPECT_EQ(Sounds::radioSettingVolume(), 0.5);
}

TEST_F(SoundsMusic, TheRadioStartsAtARandomWholeMillisecondInItsFirstHalf) {
    // Stays in step with the runtime as long as each playRadio takes one draw and nothing else
    // draws. A draw of 0.5 gives ceil(0.5 x 3 x 500) / 1000 = 0.75 seconds.
    platform::Random expected{1}; // the runtime's generator, replayed
    const double length = 3;
    for (int i = 0; i < 40; ++i) {
        Sounds::playRadio("Beamer_Loop");
        const double offset = playsOf("Beamer_Loop").back().startOffset;

        EXPECT_DOUBLE_EQ(offset, std::ceil(expected.next() * length * 500) / 1000);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, length / 2);
        EXPECT_NEAR(offset * 1000, std::round(offset * 1000), 1e-6);
    }
}

TEST_F(SoundsMusic, InDragModeTheRadioFollowsTheDragSpeed) {
    Sounds::adjustVolume(0.8, 2);
    Sounds::playRadio("slider", 0.5, true);
    EXPECT_EQ(volumeOf("slider"), 0);

    const double full = 1 * 0.8 * 0.5; // radioVolume x effectVolume x vol
    struct Speed {
        double speed;
        double volume;
    };
    // The level grows with speed / 10 and stops at 1, so 5 gives 0.2 and both 10 and 20 give 0.4.
    // The speeds go up and down to show that a level does not depend on the one before.
    for (Speed s :
         {Speed{5, full / 2}, Speed{20, full}, Speed{10, full}, Speed{0, 0}, Speed{1, full / 10}}) {
        Sounds::updateRadio(s.speed);
        EXPECT_NEAR(volumeOf("slider"), s.volume, 1e-9) << "speed " << s.speed;
    }
}

TEST_F(SoundsMusic, UpdateRadioWithoutARadioDoesNothing) {
    Sounds::updateRadio(10);
    Sounds::playRadio("slider", 1, true);
    Sounds::stopRadio();

    Sounds::updateRadio(10);

    EXPECT_FALSE(playing("slider"));
}

} // namespace
} // namespace sounds_test
