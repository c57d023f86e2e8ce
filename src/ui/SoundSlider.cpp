/*
 * Turns pointer input on a touch area into a knob position, and that position into a volume. The
 * router's handlers only change state: a press stores the grab offset, a release may start a glide
 * tween, and a lift ends the press. The per-frame update() then moves a dragged knob and passes
 * its position to the sound service, while a glide is moved by its tween and only read here. The
 * knob's x is the single source for the volume, so whatever moves the knob must also set the
 * volume.
 */
#include "SoundSlider.h"

#include "MenuColors.h"
#include "core/BaseClass.h"
#include "services/Sounds.h"

#include <algorithm>
#include <cmath>

namespace ui {

using platform::Clip;
using platform::ClipPtr;
using platform::Color;
using platform::Prop;

namespace {

constexpr double kScaleSeconds = 0.3;
constexpr double kGlideSeconds = 0.3;
constexpr double kPressScale = 0.9;
constexpr double kOverScale = 1.1;
// A drag moves the knob this part of the way to its target every frame.
constexpr double kFollow = 0.2;
// A release at least this far beside the knob (and no further above or below it)
// makes the knob glide there.
constexpr double kGlideDistance = 20;
constexpr double kKnobRadius = 11;
constexpr double kIconX = -(SoundSlider::kHalfLength + 30);

double clampToTrack(double x) {
    return std::clamp(x, -SoundSlider::kHalfLength, SoundSlider::kHalfLength);
}
} // namespace

SoundSlider::SoundSlider(core::BaseClass& main, int kind) : main_(main), kind_(kind) {
    clip_ = main_.runtime.library.create("soundSliderMC", "slider");
    if (!clip_) clip_ = Clip::make("slider");
    buildMissingParts();
    if (Clip* icon = clip_->child("icon")) icon->gotoAndStop(kind_ == kEffects ? "sound" : "music");

    const double volume =
        kind_ == kEffects ? main_.sounds().effectVolume() : main_.sounds().allVolume();
    // Volume 0.75 puts the knob at 0.75 * 160 - 80 = 40.
    knop_->x = knobX(volume);

    core::PointerRouter::Handlers handlers;
    handlers.onOver = [this] { scaleKnob(kOverScale); };
    handlers.onOut = [this] { scaleKnob(1); };
    handlers.onPress = [this] { press(); };
    handlers.onRelease = [this] { releaseOn(); };
    handlers.onLift = [this] { lift(); };
    main_.buttons.add(vlak_, std::move(handlers));
}

SoundSlider::~SoundSlider() {
    // The handlers capture `this`, so they have to leave the router before the slider is gone.
    main_.buttons.remove(vlak_.get());
    main_.runtime.tweens.killTweensOf(knop_.get());
    clip_->removeFromParent();
}

void SoundSlider::buildMissingParts() {
    vlak_ = clip_->childPtr("vlak");
    if (!vlak_) {
        vlak_ = Clip::make("vlak");
        // The invisible touch area spans -96 to 96, which reaches 16 past each end of the track.
        const double w = 1.2 * kHalfLength;
        vlak_->graphics().rect(-w, -25, 2 * w, 50, Color{0x000000, 0});
        clip_->addChildAt(vlak_, 0);
    }
    if (!clip_->child("lijn")) {
        ClipPtr lijn = Clip::make("lijn");
        lijn->graphics().roundRect(-kHalfLength - 4, -4, 2 * kHalfLength + 8, 8, 4,
                                   Color{kCream, 1});
        clip_->addChild(lijn);
    }
    if (!clip_->child("icon")) {
        if (ClipPtr icon = main_.runtime.library.create("iconMC", "icon")) {
            icon->x = kIconX;
            clip_->addChild(icon);
        }
    }
    knop_ = clip_->childPtr("knop");
    if (!knop_) {
        knop_ = Clip::make("knop");
        knop_->graphics().circle(0, 0, kKnobRadius, Color{kCream, 1});
        clip_->addChild(knop_);
    }
}

platform::Point SoundSlider::pointer() const {
    // In the slider's own coordinates, so the result compares directly with the knob's x and y.
    return clip_->globalToLocal(main_.mouse);
}

void SoundSlider::scaleKnob(double scale) {
    platform::TweenOptions options;
    options.owner = alive_;
    main_.runtime.tweens.to(knop_, kScaleSeconds, {{Prop::ScaleX, scale}, {Prop::ScaleY, scale}},
                            options);
}

void SoundSlider::setVolumeFromKnob() {
    main_.sounds().adjustVolume(volumeAt(knop_->x), kind_);
}

void SoundSlider::press() {
    if (gliding_) { // the press takes the knob back from a glide
        // Left running, the glide would compete with the drag for the knob's x, and its completion
        // would clear running_ in the middle of the press.
        main_.runtime.tweens.kill(glide_);
        gliding_ = false;
    }
    scaleKnob(kPressScale);
    // Keeps the knob from jumping to the pointer: grabbed at 30 with the knob at 20, the offset is
    // -10, and a pointer at 50 gives the target 40.
    dragOffset_ = knop_->x - pointer().x;
    running_ = true;
}

void SoundSlider::update() {
    if (!running_) return;
    if (dragOffset_) {
        const double target = clampToTrack(*dragOffset_ + pointer().x);
        // Closes a fifth of the remaining gap per call: from 0 towards 50 the knob goes to 10, 18,
        // 24.4.
        knop_->x -= (knop_->x - target) * kFollow;
        setVolumeFromKnob();
    } else if (gliding_) {
        setVolumeFromKnob();
    }
}

void SoundSlider::releaseOn() {
    const platform::Point p = pointer();
    // Measured from where the knob is now, so a fast drag that leaves it more than 20 behind the
    // pointer also ends in a glide.
    if (std::abs(p.x - knop_->x) <= kGlideDistance || std::abs(p.y - knop_->y) >= kGlideDistance)
        return;
    gliding_ = true;
    running_ = true;
    platform::TweenOptions options;
    options.owner = alive_;
    options.onComplete = [this] {
        gliding_ = false;
        running_ = false;
        setVolumeFromKnob(); // the last step of the glide, which no frame saw
    };
    glide_ = main_.runtime.tweens.to(knop_, kGlideSeconds, {{Prop::X, clampToTrack(p.x)}},
                                     std::move(options));
}

void SoundSlider::step(int direction) {
    if (gliding_) {
        main_.runtime.tweens.kill(glide_);
        gliding_ = running_ = false;
    }
    // A step is 80 / 5 = 16, or 0.1 of volume; from 72 a step right stops at 80.
    knop_->x = clampToTrack(knop_->x + direction * kHalfLength / 5);
    setVolumeFromKnob();
    if (kind_ == kEffects) main_.sounds().playSound("Beep1", 0.2);
}

void SoundSlider::lift() {
    scaleKnob(1);
    if (kind_ == kEffects) main_.sounds().playSound("Beep1", 0.2);
    // A glide begun by releaseOn() still needs update() to carry the volume along, and its
    // completion clears running_ instead.
    if (!gliding_) running_ = false;
    dragOffset_.reset();
}

} // namespace ui
