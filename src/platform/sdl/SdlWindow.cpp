#include "SdlWindow.h"

#include "WindowManager.h"
#include "platform/WindowSizing.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// True when a display shows the middle of the rectangle.
bool onSomeDisplay(int x, int y, int w, int h) {
    // The middle decides, so a window hanging partly off a display still counts as visible.
    SDL_Point middle{x + w / 2, y + h / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
    }
    return false;
}

// Where the window opens: as remembered when a display still shows that place and it
// fits the desktop, else at the chosen size in the middle of the first display.
SDL_Rect startPlace(const std::optional<WindowConfig>& remembered) {
    SDL_DisplayMode desktop{};
    // 0 marks an unknown desktop, and the fit test is then skipped and a remembered size kept. On
    // a known desktop of 1920 by 1080, a remembered 2560 by 1440 gives way to chooseWindowSize().
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
    if (remembered &&
        (desktop.w == 0 || (remembered->width <= desktop.w && remembered->height <= desktop.h))) {
        const WindowConfig& r = *remembered;
        if (onSomeDisplay(r.x, r.y, r.width, r.height)) return {r.x, r.y, r.width, r.height};
        return {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), r.width, r.height};
    }
    WindowSize size = chooseWindowSize(desktop.w, desktop.h);
    return {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), size.width, size.height};
}

// The keys that repeat while held: Tab walks on, the arrows go on turning and moving.
std::optional<Key> steppingKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_TAB:
        return (key.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

#ifdef __EMSCRIPTEN__
// In a page, full screen is the browser's: asked of the page's root element, so that the
// page's own layout (the canvas over all of it) fills the screen. The browser grants it
// only shortly after a player's gesture (a tap, a key) and ends it by itself too (Escape).
EM_JS(int, pageIsFullscreen, (),
      { return (document.fullscreenElement || document.webkitFullscreenElement) ? 1 : 0; });
EM_JS(void, askPageFullscreen, (int on), {
    const root = document.documentElement;
    const ask = on ? (root.requestFullscreen || root.webkitRequestFullscreen)
                   : (document.exitFullscreen || document.webkitExitFullscreen);
    if (!ask) {
        console.warn("full screen: this browser offers none");
        return;
    }
    const asked = ask.call(on ? root : document);
    if (asked && asked.catch)
        asked.catch(function(e) { console.warn("full screen: refused (" + e.message + ")"); });
});
#endif

} // namespace

// A window manager has placed a new window by the time it is first drawn, give or take
// this time; later moves are the player's.
constexpr unsigned long long kPlacementMs = 300;

SdlWindow::SdlWindow(SDL_Window* window) : window_(window) {
    noteWindowedPlace();
}

std::unique_ptr<SdlWindow> SdlWindow::create(bool fullscreen, std::string& error,
                                             const std::optional<WindowConfig>& remembered) {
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
#ifdef __EMSCRIPTEN__
    // In a page the canvas has as many pixels as CSS points: SDL's software frame would
    // fill only part of a canvas with more (a screen of two or three pixels a point).
    Uint32 flags = SDL_WINDOW_RESIZABLE;
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    SDL_Rect place = startPlace(remembered);
    SDL_Window* window = SDL_CreateWindow("Mr Bimlow", place.x, place.y, place.w, place.h, flags);
    if (!window) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // In a page the window is the canvas, which the page lays out: it takes that size.
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) ==
            EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1)
        SDL_SetWindowSize(window, static_cast<int>(cssWidth), static_cast<int>(cssHeight));
#endif
    // Typed text arrives as whole characters (composed accents, other scripts). Where
    // text input would raise a screen keyboard (phones) it stays off.
    if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
    auto made = std::unique_ptr<SdlWindow>(new SdlWindow(window));
    if (place.x != int(SDL_WINDOWPOS_CENTERED)) {
        made->placeAsked_ = true;
        made->askedX_ = place.x;
        made->askedY_ = place.y;
    }
    if (fullscreen) made->setFullscreen(true);
    return made;
}

// A renderer may make the system window anew (for OpenGL), which forgets the size hints,
// so the launcher asks for the minimum once the renderer is there.
void SdlWindow::holdMinimumSize() {
    SDL_SetWindowMinimumSize(window_, kDesignWidth / 2, kDesignHeight / 2);
}

// Cursor visibility belongs to SDL as a whole, not to this window, so a hidden cursor is shown
// again here. The window must go before the video subsystem that made it.
SdlWindow::~SdlWindow() {
    SDL_ShowCursor(SDL_ENABLE);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::setFullscreen(bool on) {
    if (on == isFullscreen()) return;
#ifdef __EMSCRIPTEN__
    askPageFullscreen(on ? 1 : 0);
    return;
#endif
    if (on) noteWindowedPlace();
    if (!windowManagerHandlesFullscreen(window_)) {
        coverScreen(on);
        return;
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back in a window, it takes the place and size it had before.
    if (!on) {
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
}

bool SdlWindow::isFullscreen() const {
#ifdef __EMSCRIPTEN__
    return pageIsFullscreen() != 0;
#endif
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Without a window manager, full screen is a borderless window over the whole display.
void SdlWindow::coverScreen(bool on) {
    // Set before the window moves, so that on the way in the move and resize events are not noted
    // as the windowed place.
    covering_ = on;
    SDL_SetWindowBordered(window_, on ? SDL_FALSE : SDL_TRUE);
    // Starts as the windowed place, which is what leaving full screen needs. When covering, the
    // display's bounds replace it, or the first display's desktop size at 0, 0 if they cannot be
    // had.
    SDL_Rect bounds{windowedX_, windowedY_, windowedW_, windowedH_};
    int index = SDL_GetWindowDisplayIndex(window_);
    if (on && (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0)) {
        SDL_DisplayMode mode{};
        SDL_GetDesktopDisplayMode(0, &mode);
        bounds = {0, 0, mode.w, mode.h};
    }
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
}

void SdlWindow::noteWindowedPlace() {
    // In full screen the position and size are the screen's and would overwrite the ones to return
    // to.
    if (isFullscreen()) return;
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

// The manager's offset, seen while it places the window: the place it ended at against
// the place asked for; for a centred window (nothing asked), the frame's borders.
void SdlWindow::notePlacement(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT || isFullscreen()) return;
    if (e.window.event != SDL_WINDOWEVENT_MOVED && e.window.event != SDL_WINDOWEVENT_SHOWN &&
        e.window.event != SDL_WINDOWEVENT_EXPOSED)
        return;
    // The manager's moves come before the window is first drawn, and at most briefly after.
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED && exposedAt_ == 0) exposedAt_ = SDL_GetTicks64();
    if (exposedAt_ != 0 && SDL_GetTicks64() - exposedAt_ > kPlacementMs) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (placeAsked_) {
        offsetX_ = x - askedX_;
        offsetY_ = y - askedY_;
        placementSeen_ = true;
        return;
    }
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        offsetX_ = left;
        offsetY_ = top;
        placementSeen_ = true;
    }
}

WindowConfig SdlWindow::config() const {
    WindowConfig c;
    c.x = windowedX_ - (placementSeen_ ? offsetX_ : 0);
    c.y = windowedY_ - (placementSeen_ ? offsetY_ : 0);
    c.width = windowedW_;
    c.height = windowedH_;
    c.fullscreen = isFullscreen();
    return c;
}

void SdlWindow::showCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Window coordinates are in points; on a high-DPI screen the drawable has more pixels.
Point SdlWindow::toStage(double windowX, double windowY, const Viewport& viewport) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // With a window 800 points wide and a drawable of 1600 pixels, kx is 2 and x 100 becomes pixel
    // 200. A window of zero size gets factor 1 instead of a division by zero.
    double kx = w > 0 ? double(viewport.outputWidth) / w : 1;
    double ky = h > 0 ? double(viewport.outputHeight) / h : 1;
    return viewport.toStage({windowX * kx, windowY * ky});
}

void SdlWindow::poll(std::vector<InputEvent>& out, const Viewport& viewport) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        translate(event, out, viewport);
}

void SdlWindow::waitEvents(double seconds, WindowEvents& out, const Viewport& viewport) {
    SDL_Event event;
    // Whole milliseconds, rounded up: waking a little late is harmless, early is a spin.
    int ms = seconds > 0 ? static_cast<int>(std::ceil(seconds * 1000)) : 0;
    bool got = ms > 0 ? SDL_WaitEventTimeout(&event, ms) == 1 : SDL_PollEvent(&event) == 1;
    while (got) {
        take(event, out, viewport);
        got = SDL_PollEvent(&event) == 1;
    }
#ifdef __EMSCRIPTEN__
    // The browser goes in and out of full screen after the request, or on its own: the
    // game lays its overlays out anew for the canvas's new shape, as it does when it
    // regains the focus.
    const bool full = isFullscreen();
    if (full != pageFullscreen_) {
        pageFullscreen_ = full;
        out.input.push_back({InputEvent::Type::FocusLost, {}});
        out.input.push_back({InputEvent::Type::FocusGained, {}});
    }
#endif
}

void SdlWindow::take(const SDL_Event& event, WindowEvents& out, const Viewport& viewport) {
    if (needsRedraw(event)) out.redraw = true;
    notePlacement(event);
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_MOVED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        noteWindowedPlace();
#ifdef BIMLOW_TESTING_MODE
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat)
        out.toggleStats = true;
#endif
    translate(event, out.input, viewport);
}

bool SdlWindow::needsRedraw(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return true;
    default:
        return false;
    }
}

void SdlWindow::translate(const SDL_Event& e, std::vector<InputEvent>& out,
                          const Viewport& viewport) {
    using Type = InputEvent::Type;
    if (pads_.translate(e, out)) return;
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
        // A second finger held down with the first shows the hotspots until one lifts.
        if (e.type == SDL_FINGERDOWN && activeFinger_ != -1 && secondFinger_ == -1) {
            secondFinger_ = finger;
            out.push_back({Type::HotspotsOn, {}});
            return;
        }
        if (e.type == SDL_FINGERUP && secondFinger_ != -1 &&
            (finger == secondFinger_ || finger == activeFinger_)) {
            secondFinger_ = -1;
            out.push_back({Type::HotspotsOff, {}});
        }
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
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_SPACE) out.push_back({Type::HotspotsOff, {}});
        return;
    case SDL_TEXTINPUT:
        out.push_back({Type::TextTyped, {}, e.text.text});
        return;
    case SDL_KEYDOWN: {
        SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_BACKSPACE) { // held down, it goes on erasing
            out.push_back({Type::TextErased, {}});
            if (!e.key.repeat) out.push_back(InputEvent::pressed(Key::Backspace));
            return;
        }
        // Held down, the arrows and Tab go on stepping, as in any program.
        if (std::optional<Key> stepping = steppingKey(e.key.keysym)) {
            out.push_back(InputEvent::pressed(*stepping));
            return;
        }
        if (e.key.repeat) return;
        const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        if (key == SDLK_SPACE) {
            out.push_back({Type::HotspotsOn, {}});
            out.push_back(InputEvent::pressed(Key::Space));
        } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            out.push_back({Type::Back, {}});
            if (key == SDLK_ESCAPE) out.push_back(InputEvent::pressed(Key::Escape));
        } else if (key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
            out.push_back({Type::FullscreenToggle, {}});
        } else if (enter) {
            out.push_back(InputEvent::pressed(Key::Enter));
        } else if (key == SDLK_h) {
            out.push_back(InputEvent::pressed(Key::Hint));
        } else if (key == SDLK_i) {
            out.push_back(InputEvent::pressed(Key::Inventory));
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
#ifdef __EMSCRIPTEN__
    // All the game has of the screen is the canvas (the whole screen in full screen).
    SDL_GetWindowSize(window_, &width, &height);
    return;
#endif
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(window_);
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0) {
        width = mode.w;
        height = mode.h;
        return;
    }
    SDL_GetWindowSize(window_, &width, &height);
}

double SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(window_);
    // The window's own mode is asked first, then the desktop mode. SDL reports an unspecified rate
    // as 0, so only a positive one is accepted.
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 0;
}

} // namespace platform
