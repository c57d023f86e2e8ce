// The volume sliders of the pause menu's settings page, played with the pointer: the
// knob follows a drag and stops at the ends, a tap beside it glides it there, the
// effects slider beeps at the end of each use.
#include "pause_fixture.h"
#include "ui/SoundSlider.h"

using namespace pause_test;
using ui::SoundSlider;

namespace {

class SoundSliderTest : public PauseFixture {
protected:
    SoundSlider& open(int kind, int platformNumber = 0) {
        start(platformNumber);
        SoundSlider* slider = openPause().slider(kind);
        EXPECT_NE(slider, nullptr);
        return *slider;
    }
    // A point of the slider (its own coordinates) on the stage.
    static Point at(const SoundSlider& s, double x, double y = 0) {
        return s.clip()->localToGlobal({x, y});
    }
    void send(Type type, Point p) { game().send(type, p); }
    // Presses at one point of the slider, moves to another over `steps` frames and
    // releases there.
    void drag(const SoundSlider& s, double fromX, double toX, int steps, double toY = 0) {
        send(Type::PointerDown, at(s, fromX));
        for (int i = 1; i <= steps; ++i) {
            const double f = static_cast<double>(i) / steps;
            send(Type::PointerMove, at(s, fromX + (toX - fromX) * f, toY * f));
            game().steps(1);
        }
        send(Type::PointerUp, at(s, toX, toY));
    }
    double volume(int kind) {
        return kind == SoundSlider::kEffects ? sounds().effectVolume() : sounds().allVolume();
    }
};

TEST_F(SoundSliderTest, KnobStartsAtTheVolumeOfTheRun) {
    start();
    sounds().adjustVolume(0.5, SoundSlider::kMusic);
    sounds().adjustVolume(0.2, SoundSlider::kEffects);
    ui::pauseScreen& menu = openPause();
    EXPECT_DOUBLE_EQ(menu.slider(SoundSlider::kMusic)->knop().x, 0) << "the track's centre";
    EXPECT_NEAR(menu.slider(SoundSlider::kEffects)->knop().x, -48, 1e-9);
    EXPECT_EQ(menu.slider(SoundSlider::kMusic)->clip()->child("icon")->currentLabel(), "music");
    EXPECT_EQ(menu.slider(SoundSlider::kEffects)->clip()->child("icon")->currentLabel(), "sound");
}

TEST_F(SoundSliderTest, DraggingPastEitherEndStopsAtTheEnd) {
    for (int kind : {SoundSlider::kMusic, SoundSlider::kEffects}) {
        SoundSlider& s = open(kind);
        ASSERT_DOUBLE_EQ(s.knop().x, 80) << "both volumes start at 1";
        // The knob closes in on the end a fifth of the way each frame and never passes it.
        drag(s, 80, -300, 60);
        EXPECT_GE(s.knop().x, -80) << kind;
        EXPECT_NEAR(s.knop().x, -80, 0.1) << kind;
        EXPECT_DOUBLE_EQ(volume(kind), 0) << kind;
        drag(s, -80, 400, 60);
        EXPECT_LE(s.knop().x, 80) << kind;
        EXPECT_NEAR(s.knop().x, 80, 0.1) << kind;
        EXPECT_DOUBLE_EQ(volume(kind), 1) << kind;
    }
}

TEST_F(SoundSliderTest, KnobFollowsADragAFifthOfTheWayEachFrame) {
    SoundSlider& s = open(SoundSlider::kMusic);
    send(Type::PointerDown, at(s, 70)); // 10 left of the knob: the offset is kept
    EXPECT_TRUE(s.dragging());
    send(Type::PointerMove, at(s, 20));
    game().steps(1);
    // Target 30: the knob goes from 80 a fifth of the way there.
    EXPECT_NEAR(s.knop().x, 70, 1e-9);
    EXPECT_DOUBLE_EQ(sounds().allVolume(), 0.9) << "(70 + 80) / 160, in tenths";
    game().steps(1);
    EXPECT_NEAR(s.knop().x, 62, 1e-9);
    send(Type::PointerUp, at(s, 20));
    EXPECT_FALSE(s.dragging());
}

TEST_F(SoundSliderTest, TapBesideTheKnobGlidesItThere) {
    start();
    sounds().adjustVolume(0.5, SoundSlider::kMusic);
    SoundSlider& s = *openPause().slider(SoundSlider::kMusic);
    ASSERT_DOUBLE_EQ(s.knop().x, 0);
    game().tap(at(s, 50));
    EXPECT_TRUE(s.gliding());
    game().wait(0.15);
    EXPECT_GT(s.knop().x, 0);
    EXPECT_LT(s.knop().x, 50);
    EXPECT_GT(sounds().allVolume(), 0.5) << "the volume follows the knob";
    game().wait(0.2);
    EXPECT_FALSE(s.gliding());
    EXPECT_DOUBLE_EQ(s.knop().x, 50);
    EXPECT_DOUBLE_EQ(sounds().allVolume(), 0.8) << "(50 + 80) / 160, in tenths";
}

TEST_F(SoundSliderTest, TapNearTheKnobOnlyEndsThePress) {
    for (double dx : {0.0, 15.0, -20.0}) {
        start();
        sounds().adjustVolume(0.5, SoundSlider::kMusic);
        SoundSlider& s = *openPause().slider(SoundSlider::kMusic);
        send(Type::PointerDown, at(s, dx));
        EXPECT_TRUE(s.dragging()) << "a press on the knob's centre drags like any other";
        game().steps(1);
        send(Type::PointerUp, at(s, dx));
        EXPECT_FALSE(s.gliding()) << dx;
        EXPECT_FALSE(s.dragging()) << dx;
        game().wait(0.4);
        EXPECT_DOUBLE_EQ(s.knop().x, 0) << dx;
        EXPECT_DOUBLE_EQ(sounds().allVolume(), 0.5) << dx;
    }
}

TEST_F(SoundSliderTest, TapFarAboveTheTrackDoesNotGlide) {
    SoundSlider& s = open(SoundSlider::kMusic);
    game().tap(at(s, -60, 22)); // on the touch area, but 22 below the knob's line
    EXPECT_FALSE(s.gliding());
    game().wait(0.4);
    EXPECT_DOUBLE_EQ(s.knop().x, 80);
}

TEST_F(SoundSliderTest, ReleaseAnywhereEndsTheDragAndTheEffectsSliderBeeps) {
    struct Case {
        int kind;
        int beeps;
    };
    for (Case c : {Case{SoundSlider::kEffects, 1}, Case{SoundSlider::kMusic, 0}}) {
        SoundSlider& s = open(c.kind);
        const int before = count("Beep1");
        drag(s, 80, 0, 30, 200); // down and away from the slider, released far below it
        EXPECT_FALSE(s.dragging());
        EXPECT_EQ(count("Beep1") - before, c.beeps) << c.kind;
        const double x = s.knop().x;
        game().send(Type::PointerMove, at(s, -80, 100));
        game().steps(5);
        EXPECT_DOUBLE_EQ(s.knop().x, x) << "the knob no longer follows the pointer";
        game().wait(0.3);
        EXPECT_DOUBLE_EQ(s.knop().scaleX, 1);
    }
}

TEST_F(SoundSliderTest, KnobShrinksWhilePressedAndGrowsUnderThePointer) {
    SoundSlider& s = open(SoundSlider::kMusic);
    game().send(Type::PointerMove, at(s, 0));
    game().wait(0.3);
    EXPECT_DOUBLE_EQ(s.knop().scaleX, 1.1);
    send(Type::PointerDown, at(s, 80));
    game().wait(0.3);
    EXPECT_DOUBLE_EQ(s.knop().scaleX, 0.9);
    send(Type::PointerUp, at(s, 80));
    game().send(Type::PointerMove, at(s, 0, 200));
    game().wait(0.3);
    EXPECT_DOUBLE_EQ(s.knop().scaleX, 1);
}

TEST_F(SoundSliderTest, TouchScreensDragTheSameWay) {
    SoundSlider& s = open(SoundSlider::kEffects, 1);
    drag(s, 80, -300, 60);
    EXPECT_NEAR(s.knop().x, -80, 0.1);
    EXPECT_DOUBLE_EQ(sounds().effectVolume(), 0);
    game().wait(0.3);
    EXPECT_DOUBLE_EQ(s.knop().scaleX, 1) << "the lift is the pointer-out of a touch screen";
}

} // namespace
