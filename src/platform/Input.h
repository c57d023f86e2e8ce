#pragma once

#include "Geometry.h"

#include <string>
#include <utility>

namespace platform {

// A key that means something to the game beyond the events it already has a type for.
enum class Key {
    Enter,
    Space,
    Escape,
    Hint, // H
    // Playing without a mouse.
    Tab,     // the next part or button
    BackTab, // Shift+Tab: the previous one
    Left,    // the arrow keys
    Right,
    Up,
    Down,
    Backspace, // besides erasing typed text: back, where nothing takes the text
    Inventory, // I
};

// A game controller's button, as SDL's game-controller API names it for every pad.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

// A game controller's stick.
enum class PadStick { Left, Right };

// An input event, already in stage (design) coordinates.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        PointerMove,
        Back,             // Escape on desktops, the Back key on phones
        FullscreenToggle, // F11 or Alt+Enter
        FocusLost,
        FocusGained,
        HotspotsOn,  // Space pressed, or a second finger held down with the first
        HotspotsOff, // Space released, or one of the two fingers lifted
        Quit,        // window closed
        TextTyped,   // text from the keyboard, whole characters in UTF-8 (accents composed)
        TextErased,  // Backspace: the last typed character is to go
        KeyPressed,  // one of the keys of `Key`, as well as any event it also gives
        PadDown,     // a game controller's button pressed
        PadUp,       // ... and let go
        PadStick,    // a stick moved: `stick` is where it is now, each axis in -1..1 (0 at rest)
    };
    InputEvent(Type t, Point at = {}, std::string typed = {})
        : type(t), position(at), text(std::move(typed)) {}

    static InputEvent pressed(Key k) {
        InputEvent e(Type::KeyPressed);
        e.key = k;
        return e;
    }
    static InputEvent pad(PadButton b, bool down) {
        InputEvent e(down ? Type::PadDown : Type::PadUp);
        e.button = b;
        return e;
    }
    static InputEvent stickAt(PadStick which, Point at) {
        InputEvent e(Type::PadStick, at);
        e.stickName = which;
        return e;
    }

    Type type;
    Point position;                      // pointer events; PadStick: the stick's x and y (y down)
    std::string text;                    // TextTyped
    Key key = Key::Enter;                // KeyPressed
    PadButton button = PadButton::A;     // PadDown, PadUp
    PadStick stickName = PadStick::Left; // PadStick
};

} // namespace platform
