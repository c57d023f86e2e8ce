#pragma once

struct SDL_Window;

namespace platform {

// False only when the window is on an X server without a window manager (a bare X
// server, a kiosk session): nothing there acts on a request for full screen, so the
// window covers the screen itself. True on every other system and when unsure.
bool windowManagerHandlesFullscreen(SDL_Window* window);

} // namespace platform
