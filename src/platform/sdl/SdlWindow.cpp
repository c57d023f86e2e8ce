#include "SdlWindow.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::create(bool fullscreen, std::string& error) {
    // Sharp on high-DPI Windows screens; the Back key of phones reaches the game
    // instead of closing it.
#ifdef SDL_HINT_WINDOWS_DPI_AWARENESS
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
#endif
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Mr Bimlow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                         kDefaultHeight, flags);
    if (!window) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kDefaultWidth / 4, kDefaultHeight / 4);
    // Typed text arrives as whole characters (composed accents, other scripts). Where
    // text input would raise a screen keyboard (phones) it stays off.
    if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
    SDL_ShowCursor(SDL_ENABLE);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::setFullscreen(bool on) {
    if (on == isFullscreen()) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::showCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Window coordinates are in points; on a high-DPI screen the drawable has more pixels.
Point SdlWindow::toStage(double windowX, double windowY, const Viewport& viewport) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    double kx = w > 0 ? double(viewport.outputWidth) / w : 1;
    double ky = h > 0 ? double(viewport.outputHeight) / h : 1;
    return viewport.toStage({windowX * kx, windowY * ky});
}

void SdlWindow::poll(std::vector<InputEvent>& out, const Viewport& viewport) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        translate(event, out, viewport);
}

void SdlWindow::translate(const SDL_Event& e, std::vector<InputEvent>& out,
                          const Viewport& viewport) {
    using Type = InputEvent::Type;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                       toStage(e.button.x, e.button.y, viewport)});
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        out.push_back({Type::PointerMove, toStage(e.motion.x, e.motion.y, viewport)});
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // The mouse's copies are dropped; only the first finger down points.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        long long finger = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            if (activeFinger_ != -1) return;
            activeFinger_ = finger;
        } else if (finger != activeFinger_) {
            return;
        }
        // Finger positions are shares of the window, so they map to drawable pixels directly.
        Point stage = viewport.toStage({double(e.tfinger.x) * viewport.outputWidth,
                                        double(e.tfinger.y) * viewport.outputHeight});
        Type type = e.type == SDL_FINGERDOWN ? Type::PointerDown
                    : e.type == SDL_FINGERUP ? Type::PointerUp
                                             : Type::PointerMove;
        if (e.type == SDL_FINGERUP) activeFinger_ = -1;
        out.push_back({type, stage});
        return;
    }
    case SDL_TEXTINPUT:
        out.push_back({Type::TextTyped, {}, e.text.text});
        return;
    case SDL_KEYDOWN: {
        SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_BACKSPACE) { // held down, it goes on erasing
            out.push_back({Type::TextErased, {}});
            return;
        }
        if (e.key.repeat) return;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            out.push_back({Type::Back, {}});
        } else if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) &&
                                       (e.key.keysym.mod & KMOD_ALT))) {
            out.push_back({Type::FullscreenToggle, {}});
        }
        return;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({Type::FocusLost, {}});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back({Type::FocusGained, {}});
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        out.push_back({Type::FocusLost, {}});
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        out.push_back({Type::FocusGained, {}});
        return;
    case SDL_QUIT:
        out.push_back({Type::Quit, {}});
        return;
    default:
        return;
    }
}

} // namespace platform

namespace platform {

void SdlWindow::screenSize(int& width, int& height) const {
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(window_);
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0) {
        width = mode.w;
        height = mode.h;
        return;
    }
    SDL_GetWindowSize(window_, &width, &height);
}

} // namespace platform
