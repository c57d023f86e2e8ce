#pragma once

#include "platform/Cursor.h"

#include <array>

struct SDL_Cursor;

namespace platform {

// The system pointer's shapes in an SDL window: the system's arrow and hand, and a closed
// hand drawn here (SDL has no system cursor for it). Each is made on first use and kept;
// the pointer is set only when its shape changes.
class SdlCursors {
public:
    SdlCursors() = default;
    ~SdlCursors();
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    void show(CursorShape shape);
    CursorShape shown() const { return shown_; }

private:
    SDL_Cursor* cursorFor(CursorShape shape);

    std::array<SDL_Cursor*, 3> made_{};
    CursorShape shown_ = CursorShape::arrow;
};

} // namespace platform
