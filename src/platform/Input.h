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
        Quit, // window closed
    };
    Type type;
    Point position; // pointer events
};

} // namespace platform
