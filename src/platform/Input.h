#pragma once

#include "Geometry.h"

#include <string>
#include <utility>

namespace platform {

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
    };
    InputEvent(Type t, Point at = {}, std::string typed = {})
        : type(t), position(at), text(std::move(typed)) {}

    Type type;
    Point position;   // pointer events
    std::string text; // TextTyped
};

} // namespace platform
