// A tap beside a volume slider's knob glides the knob there, but never off its track: a
// tap beyond either end of the track stops the knob at that end, at no volume or full.
#include "pause_fixture.h"
#include "ui/SoundSlider.h"

#include <ostream>

using namespace pause_test;
using ui::SoundSlider;

namespace {

struct Glide {
    double tapX; // in the slider's own units; the track runs from -80 to 80
    double knobX;
    double volume;
};

std::ostream& operator<<(std::ostream& out, const Glide& g) {
    return out << "a tap at " << g.tapX;
}

class SliderGlide : public PauseFixture, public ::testing::WithParamInterface<Glide> {};

TEST_P(SliderGlide, EndsOnTheTrack) {
    const Glide& g = GetParam();
    start();
    sounds().adjustVolume(0.5, SoundSlider::kMusic);
    SoundSlider& s = *openPause().slider(SoundSlider::kMusic);
    ASSERT_DOUBLE_EQ(s.knop().x, 0);
    game().tap(s.clip()->localToGlobal({g.tapX, 0}));
    ASSERT_TRUE(s.gliding());
    for (int frame = 0; frame < 30; ++frame) {
        game().steps(1);
        EXPECT_LE(std::abs(s.knop().x), SoundSlider::kHalfLength) << "frame " << frame;
    }
    EXPECT_FALSE(s.gliding());
    EXPECT_DOUBLE_EQ(s.knop().x, g.knobX);
    EXPECT_DOUBLE_EQ(sounds().allVolume(), g.volume);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, SliderGlide,
                         ::testing::Values(Glide{60, 60, 0.9}, Glide{80, 80, 1}, Glide{92, 80, 1},
                                           Glide{-60, -60, 0.1}, Glide{-80, -80, 0},
                                           Glide{-92, -80, 0}));

} // namespace
