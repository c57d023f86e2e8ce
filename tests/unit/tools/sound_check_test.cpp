// The sound check and the finishing of made sounds, on small sounds made here: a tone
// that fails for the fault each case builds into it, and one finished the way the
// generator finishes sounds, which passes.
#include "audio/Loudness.h"
#include "audio/Master.h"
#include "sound_check/SoundCheck.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using audio::Audio;

// A sine of `seconds` at `amplitude`, mono or stereo.
Audio tone(double seconds, double hertz, double amplitude, int channels = 1) {
    // Samples are interleaved: with two channels, each frame stores the same value twice in a row.
    // The frame count is cut down to a whole number, so a tone may stop part way through a cycle.
    Audio a;
    a.channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * a.rate);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            a.samples.push_back(
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz *
                                                        static_cast<double>(i) / a.rate)));
    return a;
}

// Takes the sound by value and masters that copy, so the caller's own sound stays as it was. The
// target has to be the one the sound is later checked against.
Audio finished(Audio a, double target, bool loop) {
    audio::master(a, {target, -1, loop, 0});
    return a;
}

// Looks for the text anywhere inside a problem, since a message may carry more than the words a
// test cares about. An empty list gives false.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
    for (const std::string& p : problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

// make is called inside the test, so a sound is built when its own case runs and not when the
// cases are registered. problem is a piece of the expected message. name also becomes the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct Case {
    const char* name;
    const char* kind;
    std::function<Audio()> make;
    const char* problem; // nullptr: passes
};

class SoundCheckCase : public testing::TestWithParam<Case> {};

TEST_P(SoundCheckCase, FindsTheFaultItWasMadeWith) {
    const Case& c = GetParam();
    // Has to agree with the target each case finishes its sound to: -16 for effects, -20 for the
    // radio and the music. A mismatch would put a loudness problem into the cases meant to pass.
    const double target = std::string(c.kind) == "effect" ? -16 : -20;
    const auto problems = sound_check::checkSound(c.make(), c.name, c.kind, target);
    if (!c.problem) {
        // The message is built only when the expectation fails, and then the list has a first
        // entry to show.
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        // One fault can bring others with it, so the expected one only has to be among those
        // found.
        EXPECT_TRUE(mentions(problems, c.problem))
            << c.name << ": " << (problems.empty() ? "no problem found" : problems.front());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundCheckCase,
    testing::Values(Case{"finished", "effect",
                         [] { return finished(tone(0.5, 440, 0.3), -16, false); }, nullptr},
                    Case{"finished_loop", "radio",
                         [] { return finished(tone(1, 440, 0.3), -20, true); }, nullptr},
                    // Driven past full scale and clipped flat: over the ceiling.
                    Case{"clipped", "effect",
                         [] {
                             Audio a = finished(tone(0.5, 440, 0.3), -16, false);
                             // Four times the amplitude is about 12 dB more. This also moves the
                             // loudness away from -16, so the true peak need not be the only
                             // problem listed.
                             for (float& v : a.samples)
                                 v = std::clamp(v * 4, -1.0f, 1.0f);
                             return a;
                         },
                         "true peak"},
                    // Cut off mid-wave, without a fade.
                    Case{"clicking_cut", "effect",
                         [] {
                             Audio a = finished(tone(0.5, 440, 0.3), -16, false);
                             Audio loud = tone(0.5, 440, 0.3);
                             // scale takes decibels: a tone that reads -14 would get -16 - (-14) =
                             // -2. The added piece thus has the level of the finished sound, but
                             // not its finished ending.
                             audio::scale(loud, -16 - audio::loudness(loud));
                             // At 44100 samples a second, 11030 samples are about 110.05 cycles of
                             // 440 Hz, so the piece stops just past a crossing with the wave still
                             // at full strength.
                             a.samples.insert(a.samples.end(), loud.samples.begin(),
                                              loud.samples.begin() + 11030);
                             return a;
                         },
                         "cut off at its end"},
                    // A loop whose last cycle stops short: the wave jumps where it starts again.
                    Case{"seam_step", "radio",
                         [] {
                             Audio a = finished(tone(1.0, 440, 0.3), -20, true);
                             // At 44100 samples a second a 440 Hz cycle is about 100 samples, so
                             // dropping 25 leaves the loop a quarter of a cycle short and its end
                             // no longer meets its start.
                             a.samples.resize(a.samples.size() - 25);
                             return a;
                         },
                         "seam"},
                    Case{"too_quiet", "effect",
                         [] {
                             Audio a = finished(tone(0.5, 440, 0.3), -16, false);
                             // 6 dB under the target of -16 leaves the sound at about -22.
                             audio::scale(a, -6);
                             return a;
                         },
                         "loudness"},
                    Case{"short_mono_music", "music",
                         [] { return finished(tone(10, 220, 0.3), -20, true); }, "stereo"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(SoundCheck, MeasuresASineAsTheStandardDoes) {
    // A 997 Hz sine at -20 dBFS peak on one channel reads -23 LUFS (BS.1770 test tone).
    Audio a = tone(5, 997, std::pow(10.0, -20 / 20.0));
    EXPECT_NEAR(audio::loudness(a), -23.0, 0.1);
    // A tone at a quarter of the rate sampled off its crest peaks 3 dB over its samples.
    Audio quarter;
    // The samples fall at 45, 135, 225 and 315 degrees, so each is 0.5 * 0.707 = 0.354 in size and
    // none meets the crest of 0.5. That is about -9 dB for the samples and -6 dB for the wave
    // between them.
    for (int i = 0; i < 4000; ++i)
        quarter.samples.push_back(
            static_cast<float>(0.5 * std::sin(std::numbers::pi / 2 * i + std::numbers::pi / 4)));
    EXPECT_NEAR(audio::samplePeak(quarter), audio::toDb(0.5 / std::sqrt(2.0)), 0.01);
    // Taking the largest sample would give -9 dB and fail here; the peak has to be worked out
    // between the samples.
    EXPECT_NEAR(audio::truePeak(quarter), audio::toDb(0.5), 0.2);
}

TEST(SoundCheck, FinishingFoldsARingOutOntoTheLoopsStart) {
    Audio a = tone(1.5, 441, 0.3); // whole cycles in each second
    // The half second past frame 44100 goes onto the start. With 441 whole cycles in a second,
    // frame 44100 has the phase of frame 0, so the two parts line up.
    audio::foldLoop(a, 44100);
    ASSERT_EQ(a.frames(), 44100u);
    EXPECT_LT(sound_check::seamStep(a), sound_check::kStepLimit);
    EXPECT_NEAR(a.samples[100], 2 * 0.3 * std::sin(2 * std::numbers::pi * 441 * 100 / 44100.0),
                1e-4);
}

TEST(SoundCheck, FinishingTrimsTrailingSilence) {
    Audio a = tone(0.3, 440, 0.5);
    // One second of silence at 44100 samples a second makes 1.3 s in all, of which little more
    // than the 0.3 s tone may be left.
    a.samples.resize(a.samples.size() + 44100, 0.0f);
    Audio done = finished(a, -16, false);
    EXPECT_LT(done.seconds(), 0.35);
    EXPECT_TRUE(sound_check::checkSound(done, "t", "effect", -16).empty());
}

class SourcesList : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run side by side out of each other's files.
        // Whatever an earlier process with the same number left there is removed first.
        root = fs::temp_directory_path() / ("sound_sources_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "sounds/samples");
        for (const char* f : {"sounds/samples/applause.wav", "sounds/samples/bell.wav"})
            std::ofstream(root / f) << "RIFF";
    }
    void TearDown() override { fs::remove_all(root); }
    std::vector<std::string> check(const std::string& table) {
        // Each call replaces the whole list. The stream is a temporary that closes at the end of
        // this statement, so the list is fully written before checkSources reads it.
        std::ofstream(root / "sounds/SOURCES.md")
            << "| file | package | licence | author |\n|---|---|---|---|\n"
            << table;
        return sound_check::checkSources(root, root / "sounds/samples", root / "sounds/SOURCES.md");
    }
    fs::path root;
};

TEST_F(SourcesList, EveryRecordingIsListedWithALicenceThatShips) {
    // The second row has its path in backquotes, which must not stop it from matching the file.
    EXPECT_TRUE(check("| sounds/samples/applause.wav | fluid-soundfont-gm | MIT | Frank Wen |\n"
                      "| `sounds/samples/bell.wav` | some-package | CC0-1.0 | Someone |\n")
                    .empty());
}

TEST_F(SourcesList, ARecordingMissingFromTheListFails) {
    auto problems =
        check("| sounds/samples/applause.wav | fluid-soundfont-gm | MIT | Frank Wen |\n");
    // Exactly one: the recording that is listed must not be reported as well.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(
        mentions(problems, "sounds/samples/bell.wav: a recording the sources list does not name"));
}

TEST_F(SourcesList, ACopyleftLicenceAndAStaleRowFail) {
    auto problems =
        check("| sounds/samples/applause.wav | fluid-soundfont-gm | MIT | Frank Wen |\n"
              "| sounds/samples/bell.wav | some-package | GPL-2.0-or-later | Someone |\n"
              "| sounds/samples/gone.wav | some-package | CC0-1.0 | Someone |\n");
    // Both faults sit in one table, so the check has to go on past the first. The row for gone.wav
    // has a licence accepted elsewhere, which leaves the absent file as its fault.
    EXPECT_TRUE(mentions(problems, "GPL-2.0-or-later"));
    EXPECT_TRUE(mentions(problems, "gone.wav, which is not there"));
}

} // namespace
