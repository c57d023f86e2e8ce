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
};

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
    };
    InputEvent(Type t, Point at = {}, std::string typed = {})
        : type(t), position(at), text(std::move(typed)) {}

    static InputEvent pressed(Key k) {
        InputEvent e(Type::KeyPressed);
        e.key = k;
        return e;
    }

    Type type;
    Point position;       // pointer events
    std::string text;     // TextTyped
    Key key = Key::Enter; // KeyPressed
};

} // namespace platform
