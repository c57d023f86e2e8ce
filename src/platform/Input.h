#pragma once

#include "Geometry.h"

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
    };
    Type type;
    Point position; // pointer events
};

} // namespace platform
