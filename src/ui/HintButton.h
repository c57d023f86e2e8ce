#pragma once

#include "platform/Clip.h"

#include <cstddef>
#include <memory>
#include <string>

namespace core {
class BaseClass;
}

namespace ui {

class ButtonMC;

// The hint button on the HUD beside the pause button, shown while the room engine runs.
// A press (or the hint key) opens the "hint" pop-up with the hint for the current view
// and state (engine/HintTable): a first nudge, and on a second press while the view and
// the state stay the same a plainer one.
//
// When the player has made no progress (no status or progress change) for kIdleSeconds
// in the room engine, the button pulses once to draw attention to itself.
class HintButton {
public:
    static constexpr double kIdleSeconds = 45;
    static constexpr double kPulseScale = 1.35;

    explicit HintButton(core::BaseClass& main);
    ~HintButton();
    HintButton(const HintButton&) = delete;
    HintButton& operator=(const HintButton&) = delete;

    // The button's holder, `hintKnop`, for the controller's HUD.
    platform::ClipPtr clip() const { return holder_; }
    // Shows the button or hides it (and forgets the idle time).
    void setShown(bool shown);
    // Opens the hint pop-up, when the room engine runs and no pop-up is open.
    void press();
    // Every frame: counts the time without progress and pulses once when it is long.
    void update();
    // The translation key the hint pop-up shows; empty before the first press.
    const std::string& shownKey() const { return shownKey_; }

private:
    bool running() const;
    std::size_t stateMark() const;
    void pulse();

    core::BaseClass& main_;
    platform::ClipPtr holder_;
    std::unique_ptr<ButtonMC> button_;
    std::string shownKey_, lastStem_;
    int lastPosition_ = -1;
    std::size_t lastPressMark_ = 0, mark_ = 0;
    double idle_ = 0;
    bool pulsed_ = false;
};

} // namespace ui
