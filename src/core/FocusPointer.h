#pragma once

#include "platform/Clip.h"
#include "platform/Input.h"

#include <optional>
#include <vector>

namespace core {

class BaseClass;

// Playing without a mouse: the keyboard's focus and the game controller's pointer, on
// one core. Both end in the pointer presses, moves and releases a mouse gives, at the
// part focused or under the pointer, so every tap, drag and turn of the game works the
// same from any device.
//
// - The focus walks the parts a tap or a drag reaches now (the hover set,
//   `BaseClass::reachable`, and a screen's sliders) in reading order, outlined.
// - The pad pointer is a hand drawn by the game, shown while a pad is in use: the left
//   stick moves it, faster the longer it is held, slower over a reachable part.
// - A press picks up what it reaches when the screen says so (`Screen::dragging`):
//   the press lasts until A is let go, or until Enter is pressed again; meanwhile the
//   stick, or the arrow keys in steps, move it (turn it, around a turning part).
class FocusPointer {
public:
    enum class Device { Pointer, Keyboard, Pad };

    // The pointer's top speed (design units a second, stick held fully over), how long
    // the stick takes to reach it, and the share of it over a reachable part.
    static constexpr double kTopSpeed = 640;
    static constexpr double kRampSeconds = 0.5;
    static constexpr double kSlowOver = 0.4;
    // An arrow key's step while a part is carried, and its turn around a turning part.
    static constexpr double kKeyStep = 20;
    static constexpr double kKeyTurnDegrees = 20;

    explicit FocusPointer(BaseClass& main);
    ~FocusPointer();
    FocusPointer(const FocusPointer&) = delete;
    FocusPointer& operator=(const FocusPointer&) = delete;

    // One of the keys of playing without a mouse; false when the key is not one of them
    // here (Enter and Space without a focus, say), so the screen gets it.
    bool key(platform::Key key);
    // A pad's button or stick.
    void pad(const platform::InputEvent& event);
    // The mouse or a finger moved or pressed: the pad pointer and the focus go.
    void pointerUsed();
    // Once per logic step: the stick's motion, a release due, the outline and the hand.
    void update();

    platform::Clip* focused() const { return focus_.lock().get(); }
    // Where the pad pointer is while it is shown.
    std::optional<platform::Point> pointer() const;
    Device device() const { return device_; }
    // The parts the focus walks now, in reading order.
    std::vector<platform::Clip*> reachable() const;

private:
    void use(Device device);
    void walk(int step);
    void focusOn(platform::Clip* part);
    platform::Clip* partUnder(platform::Point p) const;
    void showPad(bool on);
    void drawOutline();
    // The press at the pointer and its release (at once, or a step later after a tap).
    void press();
    void release();
    void tapAt(platform::Clip& part);
    void moveTo(platform::Point p);
    void carryStep(platform::Key direction);
    void direction(platform::Key direction);
    bool focusToward(platform::Key direction);
    void back();
    void inventory();
    void moveStick(double seconds);
    void flick(platform::Point right);

    BaseClass& main_;
    Device device_ = Device::Pointer;
    platform::Point at_{400, 240}; // the pad pointer, or the keyboard's press point
    std::weak_ptr<platform::Clip> focus_;
    std::weak_ptr<platform::Clip> carried_; // the part picked up, while carried
    bool outlined_ = false;                 // the focus came from a walk: it is outlined
    bool pressed_ = false;                  // a press of ours is down
    bool carrying_ = false;                 // ... and it picked something up (Enter drops it)
    bool releaseDue_ = false;               // let go at the next step (a tap is down one step)
    bool steppedSincePress_ = false;
    std::vector<std::weak_ptr<platform::Clip>> items_; // the inventory walk after X or I
    platform::Point stick_;                            // the left stick's place
    double heldFor_ = 0; // how long the left stick has been off its rest
    bool flicked_ = false;
    platform::ClipPtr hand_, outline_;
    platform::Rect outlineDrawn_;
};

} // namespace core
