#pragma once

#include "core/Screen.h"
#include "platform/Tweens.h"

#include <memory>

namespace core {
class BaseClass;
}

namespace ui {

class ButtonMC;
class TextMC;

// The start screen (screen "start"): the title in a projector's wandering light with
// one button, "Continue" once a game is under way (progress "level" set) and "Start"
// otherwise; either stores level 1 and opens the game. The button and the subtitle
// fade in late, and the button takes no press until it is well faded in.
//
// The art's child `kader` holds `txt` (the title clip, held on its first frame),
// `zwart` (a black cover that lifts) and `spot` (the light); the widgets are added to
// `kader` too.
class startScreen : public core::Screen {
public:
    static constexpr double kButtonY = 130;
    static constexpr double kButtonDelay = 2.5;
    static constexpr double kSubtitleY = 50;
    static constexpr double kSubtitleDelay = 1.5;

    static std::unique_ptr<core::Screen> make(core::BaseClass& main);
    explicit startScreen(core::BaseClass& main);
    ~startScreen() override;

    platform::ClipPtr clip() const override { return art_; }
    void addedToStage() override { setScreen(); }
    void setScreen() override;
    void remove() override;

    // The start button; null once the screen is removed.
    ButtonMC* button() const { return knop_.get(); }

private:
    void addWidgets();
    void liftCover();
    void wander();
    void startGame();
    platform::TweenOptions owned(double delay = 0, platform::Ease ease = platform::Ease::QuadOut);

    core::BaseClass& main_;
    platform::ClipPtr art_, kader_, spot_;
    std::unique_ptr<ButtonMC> knop_;
    std::unique_ptr<TextMC> subtitle_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace ui
