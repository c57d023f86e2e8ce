#pragma once

#include "platform/Clip.h"
#include "platform/Tweens.h"

#include <memory>
#include <optional>

namespace core {
class BaseClass;
}

namespace ui {

// A horizontal volume slider of the pause menu: kind 1 sets the music volume, kind 2
// the effects volume. The player drags the knob, or taps the track beside it to make
// the knob glide there; the volume follows the knob continuously through the sound
// service, and the effects slider beeps quietly at the end of each use as a sample.
//
// The slider's origin is the middle of its track. Its art is the symbol
// "soundSliderMC" (children "vlak" the touch area, "lijn" the track, "icon" and
// "knop"); parts the art lacks are drawn here. The owner calls `update` every frame.
class SoundSlider {
public:
    static constexpr int kMusic = 1;
    static constexpr int kEffects = 2;
    static constexpr double kHalfLength = 80; // R: the track runs from -R to R

    explicit SoundSlider(core::BaseClass& main, int kind = kMusic);
    ~SoundSlider();
    SoundSlider(const SoundSlider&) = delete;
    SoundSlider& operator=(const SoundSlider&) = delete;

    platform::ClipPtr clip() const { return clip_; }
    // Moves the knob during a drag and sets the volume during a drag or a glide; does
    // nothing otherwise.
    void update();

    // Moves the knob a tenth of the track to the right (1) or left (-1) and sets the
    // volume there: the arrow keys' and the d-pad's step.
    void step(int direction);

    int kind() const { return kind_; }
    platform::Clip& knop() const { return *knop_; }
    platform::Clip& vlak() const { return *vlak_; }
    bool dragging() const { return dragOffset_.has_value(); }
    bool gliding() const { return gliding_; }

    // The knob's place for a volume (0 to 1) and the volume for a knob place.
    static double knobX(double volume) { return volume * 2 * kHalfLength - kHalfLength; }
    static double volumeAt(double x) { return (x + kHalfLength) / (2 * kHalfLength); }

private:
    void buildMissingParts();
    void press();
    void releaseOn();
    void lift();
    void scaleKnob(double scale);
    void setVolumeFromKnob();
    platform::Point pointer() const;

    core::BaseClass& main_;
    int kind_;
    platform::ClipPtr clip_, vlak_, knop_;
    std::optional<double> dragOffset_; // knob x minus pointer x, for the length of a press
    bool gliding_ = false;
    bool running_ = false; // the per-frame update is on
    platform::TweenId glide_ = 0;
    // Tweens and handlers check this token, so nothing runs once the slider is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace ui
