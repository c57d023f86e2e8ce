/*
 * Checks the rest of services::Sounds: finding and decoding cues, binding to a runtime, the volume
 * rule of each kind of sound, the two sliders, delayed effects and the single clip channel. Most
 * tests start from SoundsLoaded, where the library is already read; those on plain SoundsTest
 * choose when, or whether, to load it. Time passes only through runtime steps, so each fade, delay
 * and clip end falls on a predictable step. Results are read from the recording audio backend, the
 * service's getters and the trace.
 */
#include "sounds_fixture.h"

#include <functional>
#include <ostream>

namespace sounds_test {
namespace {

// --- finding cues ---

TEST_F(SoundsTest, EveryCueIsMissingUntilTheLibraryHasLoaded) {
    sounds().playSound("Beep1");
    sounds().playSound("Beep1");

    EXPECT_TRUE(audio.plays().empty());
    EXPECT_EQ(traced("Beep1  sound class not found"), 2);
    EXPECT_EQ(sounds().getLength("Beep1"), std::nullopt);

    loadCues();
    sounds().playSound("Beep1");

    EXPECT_EQ(playsOf("Beep1").size(), 1u);
    // The trace is not cleared in between, so a count still at 2 means that the successful play
    // added no line.
    EXPECT_EQ(traced("Beep1  sound class not found"), 2);
}

TEST_F(SoundsTest, AMissingCueListLeavesEverythingSilent) {
    // SetUp() has already written the list but not loaded it, so it can still be taken away before
    // the first load.
    std::filesystem::remove(folder.path() / "sounds/cues.json");

    EXPECT_FALSE(sounds().loadLibrary(folder.path().string()));
    sounds().playClip("music5");
    sounds().playMusic(12);

    EXPECT_TRUE(audio.plays().empty());
    EXPECT_EQ(traced("music5  sound class not found"), 1);
    EXPECT_EQ(traced("music12  sound class not found"), 1);
}

TEST_F(SoundsTest, TheControllerLoadsTheLibraryFromTheRuntimesAssetFolder) {
    library.loadAssets(folder.path().string()); // no content: only the folder matters here
    // This call takes no path. It uses the folder that library.loadAssets() was given, so that
    // call has to come first.
    sounds().control().loadLibrary();

    sounds().playSound("Beep1");

    EXPECT_EQ(playsOf("Beep1").size(), 1u);
}

TEST_F(SoundsLoaded, AMissingCueIsTracedOnEveryUseAndNeverCached) {
    for (int i = 0; i < 3; ++i)
        sounds().playSound("Kazoo");

    EXPECT_EQ(traced("Kazoo  sound class not found"), 3);
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_TRUE(sounds().cuesPlayed().empty());
    EXPECT_EQ(sounds().getLength("Kazoo"), std::nullopt);
}

TEST_F(SoundsLoaded, ACueIsDecodedOnceAndKeptForTheRun) {
    sounds().playSound("Beep1");
    // With the file gone, the second play can only come from the samples kept in memory.
    std::filesystem::remove(folder.path() / "sounds/Beep1.wav");

    sounds().playSound("Beep1");

    EXPECT_EQ(playsOf("Beep1").size(), 2u);
}

TEST_F(SoundsLoaded, ACueWhoseFileCannotBeReadIsSilentAndLookedForAgain) {
    const std::string file = folder / "sounds/Beep1.wav";
    // 4000 frames at 8000 per second are half a second, the length Beep1 has in the cue list.
    const std::string bytes = testing_support::wavBytes({8000, 1, 8}, 4000);
    std::filesystem::remove(file);

    // The cue is in the list and only its file is missing, which gives a different trace line from
    // an unknown cue. The failure is not remembered: once the file is back, the next play succeeds
    // without reloading the library.
    sounds().playSound("Beep1");
    EXPECT_TRUE(audio.plays().empty());
    EXPECT_EQ(traced("Beep1  sound file could not be read: " + file), 1);

    testing_support::writeBytes(file, bytes);
    sounds().playSound("Beep1");
    EXPECT_EQ(playsOf("Beep1").size(), 1u);
}

TEST_F(SoundsLoaded, LengthIsKnownOnlyForCuesAlreadyUsed) {
    // Being in the cue list is not enough. The length becomes known when the cue is first played
    // and its file decoded.
    EXPECT_EQ(sounds().getLength("music6"), std::nullopt);

    sounds().playClip("music6");

    ASSERT_TRUE(sounds().getLength("music6"));
    EXPECT_NEAR(*sounds().getLength("music6"), 2.0, 1e-3);
    EXPECT_EQ(sounds().getLength("Beep1"), std::nullopt);
}

TEST_F(SoundsLoaded, EveryCueStartedIsLoggedInOrder) {
    sounds().playSound("Beep1");
    sounds().playMusic(12);
    sounds().playSound("Kazoo");
    sounds().playClip("music5");
    sounds().playAmbient("music0");
    sounds().playRadio("slider", 0.1, true);

    // The log covers all kinds of sound in one order. Kazoo is absent because nothing was started
    // for it; the slider radio is present although drag mode starts it at volume 0.
    EXPECT_EQ(sounds().cuesPlayed(),
              (std::vector<std::string>{"Beep1", "music12", "music5", "music0", "slider"}));
}

// --- binding ---

TEST_F(SoundsLoaded, UnboundEveryCallDoesNothing) {
    // The service and its controller must still accept calls after this. TearDown() unbinds a
    // second time, so that has to be harmless as well.
    sounds().unbind();

    sounds().playSound("Beep1");
    sounds().playClip("music5");
    sounds().playMusic(12);
    sounds().playAmbient("music0");
    sounds().playRadio("slider");
    sounds().updateRadio(10);
    sounds().adjustVolume(0.2, 1);
    sounds().setAmbientNum(20);
    sounds().control().setMasterVolume(0);
    wait(1);

    EXPECT_TRUE(audio.plays().empty());
    EXPECT_FALSE(sounds().bound());
    EXPECT_EQ(sounds().musicNum(), -1);
    EXPECT_EQ(sounds().ambientNum(), -1);
    EXPECT_EQ(sounds().clipPlaying(), "");
    // Still the default 1, so neither the slider's 0.2 nor the controller's 0 was stored while
    // unbound.
    EXPECT_EQ(sounds().allVolume(), 1);
    EXPECT_TRUE(sounds().cuesPlayed().empty());
}

TEST_F(SoundsLoaded, UnbindStopsTheLoopsAndDropsDelayedEffects) {
    sounds().playMusic(12);
    sounds().playAmbient("music0");
    sounds().playRadio("Beamer_Loop");
    sounds().playClip("music5");
    sounds().playSound("Beep1", 1, 0.5);

    sounds().unbind();
    sounds().bind(runtime);
    loadCues();
    // One second passes the point where the delayed Beep1 was due (0.5 s) and the natural end of
    // music5 (1 s). Neither may show up in the new binding: no late effect and no end notice.
    wait(1);

    EXPECT_FALSE(playing("music12"));
    EXPECT_FALSE(playing("music0"));
    EXPECT_FALSE(playing("Beamer_Loop"));
    EXPECT_FALSE(playing("music5"));
    EXPECT_TRUE(playsOf("Beep1").empty());
    EXPECT_EQ(traced("endClip!"), 0);
}

TEST_F(SoundsLoaded, EveryBindingStartsFresh) {
    sounds().adjustVolume(0.3, 1);
    sounds().adjustVolume(0.2, 2);
    sounds().playMusic(12, 0.6);
    sounds().playClip("music5");
    sounds().setAmbientNum(21);

    // Called without unbind() first: binding again must by itself reset volumes, track numbers,
    // the clip name, the log and the decoded cues.
    sounds().bind(runtime);

    EXPECT_EQ(sounds().allVolume(), 1);
    EXPECT_EQ(sounds().effectVolume(), 1);
    EXPECT_EQ(sounds().musicVolume(), 0.5);
    EXPECT_EQ(sounds().musicNum(), -1);
    EXPECT_EQ(sounds().ambientNum(), -1);
    EXPECT_EQ(sounds().channelChoice(), 1);
    EXPECT_EQ(sounds().clipPlaying(), "");
    EXPECT_TRUE(sounds().cuesPlayed().empty());
    EXPECT_EQ(sounds().getLength("music12"), std::nullopt);
}

// --- volumes ---

struct VolumeCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores only.
    const char* what;
    double musicSlider;
    double effectsSlider;
    std::function<void(services::Sounds&)> play;
    const char* cue;
    double volume; // once any fade-in is over
    // 0 plays the cue once, -1 repeats it without end.
    int loops;
};

class SoundsVolume : public SoundsLoaded, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundsVolume, FollowsTheChannelsRule) {
    const VolumeCase& c = GetParam();
    // The sliders get different values, 0.5 and 0.6, so a rule that used the wrong one would show:
    // the clip is 0.8 x 0.7 x 0.5 = 0.28, but would be 0.336 with the effects slider.
    sounds().adjustVolume(c.musicSlider, 1);
    sounds().adjustVolume(c.effectsSlider, 2);

    c.play(sounds());
    // Lets the music reach its level. The cues played once must last longer than this second,
    // because volumeOf() gives -1 for a sound that has ended; Gem_Reveal lasts 3 s and music6 2 s.
    wait(1);

    ASSERT_FALSE(playsOf(c.cue).empty());
    EXPECT_NEAR(volumeOf(c.cue), c.volume, 1e-9);
    EXPECT_EQ(playsOf(c.cue).back().loops, c.loops);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundsVolume,
    ::testing::Values(
        // vol x 0.7 x effectVolume
        VolumeCase{"effect", 0.5, 0.6, [](services::Sounds& s) { s.playSound("Gem_Reveal", 0.5); },
                   "Gem_Reveal", 0.5 * 0.7 * 0.6, 0},
        // vol x 0.7 x allVolume
        VolumeCase{"clip", 0.5, 0.6, [](services::Sounds& s) { s.playClip("music6", 0.8); },
                   "music6", 0.8 * 0.7 * 0.5, 0},
        // vol x musicVolume (0.5 at start) x allVolume
        VolumeCase{"ambience", 0.5, 0.6, [](services::Sounds& s) { s.playAmbient("music0", 0.4); },
                   "music0", 0.4 * 0.5 * 0.5, -1},
        VolumeCase{"ambience_after_music", 0.5, 0.6,
                   [](services::Sounds& s) {
                       // Sets musicVolume to 0.6, which the ambience then uses: 1 x 0.6 x 0.5 =
                       // 0.3. With the starting value of 0.5 it would be 0.25.
                       s.playMusic(12, 0.6);
                       s.playAmbient("music21", 1);
                   },
                   "music21", 1 * 0.6 * 0.5, -1},
        // musicVolume (set to vol) x allVolume
        VolumeCase{"music", 0.5, 0.6, [](services::Sounds& s) { s.playMusic(12, 0.6); }, "music12",
                   0.6 * 0.5, -1},
        VolumeCase{"music_default", 0.5, 0.6, [](services::Sounds& s) { s.playMusic(13); },
                   "music13", 0.8 * 0.5, -1},
        // radioVolume x effectVolume x vol
        VolumeCase{"radio", 0.5, 0.6, [](services::Sounds& s) { s.playRadio("Beamer_Loop", 0.5); },
                   "Beamer_Loop", 1 * 0.6 * 0.5, -1},
        VolumeCase{"radio_drag", 0.5, 0.6,
                   [](services::Sounds& s) { s.playRadio("slider", 0.1, true); }, "slider", 0, -1}),
    [](const auto& c) { return std::string(c.param.what); });

struct Rounding {
    double slider;
    double volume;
    // GoogleTest uses this to print the parameter of a failing case; without it the struct would
    // appear as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Rounding& r) {
        return out << "slider " << r.slider << " -> " << r.volume;
    }
};

class SoundsSliderRounding : public SoundsLoaded, public ::testing::WithParamInterface<Rounding> {};

TEST_P(SoundsSliderRounding, KeepsOneDecimal) {
    // Values are rounded to one decimal with halves going up, and held between 0 and 1: 0.44 gives
    // 0.4, 0.45 gives 0.5, 1.4 gives 1 and -0.3 gives 0. Both sliders must follow the same rule.
    sounds().adjustVolume(GetParam().slider, 1);
    sounds().adjustVolume(GetParam().slider, 2);

    EXPECT_DOUBLE_EQ(sounds().allVolume(), GetParam().volume);
    EXPECT_DOUBLE_EQ(sounds().effectVolume(), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundsSliderRounding,
                         ::testing::Values(Rounding{0.96, 1}, Rounding{0.44, 0.4},
                                           Rounding{0.45, 0.5}, Rounding{0.04, 0},
                                           Rounding{0.7, 0.7}, Rounding{1.4, 1},
                                           Rounding{-0.3, 0}));

// Everything playing at once: effect, clip, music, ambience, radio.
class SoundsSliders : public SoundsLoaded {
protected:
    // Music comes before ambience because its default volume of 0.8 becomes musicVolume, which
    // puts the ambience at 0.4 x 0.8 = 0.32. Gem_Reveal has two of its three seconds left when a
    // test begins, so a test that reads its volume must do so within that time.
    void SetUp() override {
        SoundsLoaded::SetUp();
        sounds().playSound("Gem_Reveal");
        sounds().playClip("music7");
        sounds().playMusic(12);
        sounds().playAmbient("music0", 0.4);
        sounds().playRadio("Beamer_Loop");
        wait(1); // the music has faded in
    }
};

TEST_F(SoundsSliders, EffectsAtZeroSilenceEffectsAndTheRadioOnly) {
    sounds().adjustVolume(0, 2);

    EXPECT_EQ(volumeOf("Beamer_Loop"), 0); // at once
    wait(1);
    sounds().playSound("Beep1");

    EXPECT_EQ(volumeOf("Beep1"), 0);
    EXPECT_NEAR(volumeOf("Gem_Reveal"), 0.7, 1e-9); // started before: keeps its volume
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9);
    EXPECT_NEAR(volumeOf("music0"), 0.4 * 0.8, 1e-9);
    EXPECT_NEAR(volumeOf("music7"), 0.7, 1e-9);
}

TEST_F(SoundsSliders, EffectsSliderSetsTheRadioToTheNewLevel) {
    sounds().adjustVolume(0.3, 2);

    EXPECT_NEAR(volumeOf("Beamer_Loop"), 0.3, 1e-9);
}

TEST_F(SoundsSliders, MusicAtZeroSilencesMusicAmbienceAndClipsOnly) {
    sounds().adjustVolume(0, 1);
    wait(1);
    sounds().playSound("Beep1");

    EXPECT_EQ(volumeOf("music12"), 0);
    EXPECT_EQ(volumeOf("music0"), 0);
    EXPECT_EQ(volumeOf("music7"), 0);
    // A loop at volume 0 keeps running, so raising the slider later can bring it back without a
    // new play.
    EXPECT_TRUE(playing("music12"));
    EXPECT_NEAR(volumeOf("Beep1"), 0.7, 1e-9);
    EXPECT_NEAR(volumeOf("Beamer_Loop"), 1, 1e-9);
}

TEST_F(SoundsSliders, MusicSliderMovesItsChannelsOverOneSecond) {
    sounds().adjustVolume(0.5, 1);

    wait(0.5); // halfway from where each channel was
    // music12 goes from 0.8 to 0.4 and stands at 0.6 halfway; music7 goes from 0.7 to 0.35 and
    // stands at 0.525.
    EXPECT_NEAR(volumeOf("music12"), (0.8 + 0.5 * 0.8) / 2, 1e-6);
    EXPECT_NEAR(volumeOf("music7"), (0.7 + 0.7 * 0.5) / 2, 1e-6);
    wait(0.5);
    EXPECT_NEAR(volumeOf("music12"), 0.5 * 0.8, 1e-9); // allVolume x musicVolume
    // The ambience started at 0.32, so lowering the slider to 0.5 actually raises it to 0.4. The
    // slider's target is allVolume x musicVolume, and the 0.4 passed to playAmbient() no longer
    // counts.
    EXPECT_NEAR(volumeOf("music0"), 0.5 * 0.8, 1e-9);  // the same level as the music
    EXPECT_NEAR(volumeOf("music7"), 0.7 * 0.5, 1e-9);  // soundVolume x allVolume
}

TEST_F(SoundsSliders, TheControllerSilencesTheMusicButNotTheEffects) {
    core::SoundControl& control = sounds().control();
    const double remembered = control.masterVolume();

    // The master volume acts on allVolume, as the music slider does, so effects keep their 0.7
    // factor alone. Setting the remembered value again fades the same music back to 0.8.
    control.setMasterVolume(0);
    wait(1);
    control.playEffect("Beep1", 0.5);

    EXPECT_EQ(sounds().allVolume(), 0);
    EXPECT_EQ(volumeOf("music12"), 0);
    EXPECT_NEAR(volumeOf("Beep1"), 0.5 * 0.7, 1e-9);

    control.setMasterVolume(remembered);
    wait(1);
    EXPECT_NEAR(volumeOf("music12"), 0.8, 1e-9);
    control.stopRadio();
    EXPECT_FALSE(playing("Beamer_Loop"));
}

// --- delayed effects ---

TEST_F(SoundsLoaded, DelayedEffectsPlayIndependentlyOnTime) {
    sounds().playSound("Beep1", 1, 1);
    sounds().playSound("Woosh1", 0.5, 2);
    EXPECT_TRUE(audio.plays().empty());

    int beepStep = -1;
    int wooshStep = -1;
    // The clock makes 60 steps a second, so delays of 1 s and 2 s must end exactly on steps 60 and
    // 120. The 60 steps after that would reveal an effect that played twice.
    for (int step = 1; step <= 180; ++step) {
        runtime.step([] {});
        if (beepStep < 0 && !playsOf("Beep1").empty()) beepStep = step;
        if (wooshStep < 0 && !playsOf("Woosh1").empty()) wooshStep = step;
    }

    EXPECT_EQ(beepStep, 60);
    EXPECT_EQ(wooshStep, 120);
    EXPECT_NEAR(playsOf("Woosh1").front().volume, 0.5 * 0.7, 1e-9);
    EXPECT_EQ(audio.plays().size(), 2u);
}

TEST_F(SoundsLoaded, ADelayedEffectUsesTheVolumesOfWhenItPlays) {
    sounds().playSound("Beep1", 1, 1);
    sounds().adjustVolume(0.5, 2);
    wait(1);

    // The slider moved after the call but before the play, and it counts: 0.7 x 0.5 = 0.35, where
    // the volumes at the time of the call would give 0.7.
    EXPECT_NEAR(playsOf("Beep1").front().volume, 0.7 * 0.5, 1e-9);
}

// --- the clip channel ---

TEST_F(SoundsLoaded, ASecondClipCutsTheFirst) {
    sounds().playClip("music5");
    // The channel is noted now so that the check below asks about this very play.
    const platform::ChannelId first = channelOf("music5");

    sounds().playClip("music6");

    EXPECT_FALSE(audio.playing(first));
    EXPECT_TRUE(playing("music6"));
    EXPECT_EQ(sounds().clipPlaying(), "music6");
    EXPECT_EQ(playsOf("music6").back().loops, 0);
}

TEST_F(SoundsLoaded, AClipThatEndsByItselfIsNoLongerPlaying) {
    sounds().playClip("music5"); // one second
    sounds().playSound("Beep1"); // ends first: not the clip

    // Beep1 ended at 0.5 s, and its end must not be taken for the clip's. The second wait reaches
    // 1.25 s, past the one second that music5 lasts.
    wait(0.75);
    EXPECT_EQ(sounds().clipPlaying(), "music5");
    EXPECT_EQ(traced("endClip!"), 0);

    wait(0.5);
    EXPECT_EQ(sounds().clipPlaying(), "");
    EXPECT_EQ(traced("endClip!"), 1);
}

TEST_F(SoundsLoaded, AStoppedClipSendsNoEndNotice) {
    sounds().playClip("music5");

    sounds().stopClip();
    // Runs well past the second at which music5 would have ended, so a late end notice would have
    // appeared by then.
    wait(2);

    EXPECT_FALSE(playing("music5"));
    EXPECT_EQ(sounds().clipPlaying(), "");
    EXPECT_EQ(traced("endClip!"), 0);
}

TEST_F(SoundsLoaded, AMissingClipStopsTheOldOneAndIsStillNamed) {
    sounds().playClip("music5");

    // The old clip is stopped and the new name stored although the cue is missing. Nothing was
    // started that could end, so no end notice comes and the name stays.
    sounds().playClip("music77");
    wait(2);

    EXPECT_FALSE(playing("music5"));
    EXPECT_EQ(sounds().clipPlaying(), "music77");
    EXPECT_EQ(traced("music77  sound class not found"), 1);
    EXPECT_EQ(traced("endClip!"), 0);
}

TEST_F(SoundsLoaded, ClipVolumeMovesOverOneSecond) {
    sounds().playClip("music6"); // at 0.7

    // The target is allVolume x level without the 0.7 factor used by playClip(), so the clip goes
    // to 0.4 and not to 0.28. Halfway from 0.7 it stands at 0.55.
    sounds().changeClipVolume(0.4);
    wait(0.5);
    EXPECT_NEAR(volumeOf("music6"), (0.7 + 0.4) / 2, 1e-6);
    wait(0.5);
    EXPECT_NEAR(volumeOf("music6"), 0.4, 1e-9); // allVolume x level
    wait(0.5);
    EXPECT_NEAR(volumeOf("music6"), 0.4, 1e-9);
}

TEST_F(SoundsLoaded, ANewClipIsNotMovedByTheOldClipsFade) {
    sounds().playClip("music5");
    sounds().changeClipVolume(0.1);
    wait(0.25);

    // The old fade towards 0.1 still has 0.75 s to run. It must be dropped here, or it would pull
    // the new clip away from its 0.35.
    sounds().playClip("music6", 0.5);
    wait(1);
    EXPECT_NEAR(volumeOf("music6"), 0.5 * 0.7, 1e-9);

    // The next move starts from the new clip's own level.
    sounds().changeClipVolume(1);
    wait(0.5);
    // From 0.35 to 1, halfway is 0.675; a start from the old clip's level would give another
    // value. music6 lasts 2 s and is still playing after these 1.5 s.
    EXPECT_NEAR(volumeOf("music6"), (0.5 * 0.7 + 1) / 2, 1e-6);
}

} // namespace
} // namespace sounds_test
