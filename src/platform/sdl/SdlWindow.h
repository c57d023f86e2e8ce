#pragma once

#include "SdlPads.h"
#include "platform/GameLoop.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/WindowConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game's window: resizable, high-DPI aware, in a window or on the whole desktop.
// Turns SDL's events into input events in stage coordinates.
//
// A first window takes the size chooseWindowSize gives for its desktop, centred; a
// remembered one (WindowConfig) comes back where it was, unless no display shows that
// place any more. Full screen covers the whole screen also where no window manager
// acts on the request: the window then drops its border and covers the display itself.
class SdlWindow {
public:
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 480;

    // Starts SDL's video and opens the window. Null with `error` set when there is no
    // display to open it on.
    static std::unique_ptr<SdlWindow> create(bool fullscreen, std::string& error,
                                             const std::optional<WindowConfig>& remembered = {});

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }

    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }
    // Half the design's size at least, however the player drags the frame.
    void holdMinimumSize();
    bool isFullscreen() const;
    void showCursor(bool visible);
    // The pixel size of the screen the window is on (its desktop mode).
    void screenSize(int& width, int& height) const;
    // The refresh rate of that screen in Hz; 0 when the system does not tell.
    double refreshRate() const;
    // The window as it is to be remembered: its place and size out of full screen.
    WindowConfig config() const;

    // Takes every waiting event; appends what the game needs to `out`. `viewport` is the
    // renderer's, in drawable pixels.
    void poll(std::vector<InputEvent>& out, const Viewport& viewport);
    // Waits up to `seconds` for the first event (0: none), then takes every waiting one.
    void waitEvents(double seconds, WindowEvents& out, const Viewport& viewport);
    // One SDL event as input events (exposed so that event handling can be tested).
    void translate(const SDL_Event& event, std::vector<InputEvent>& out, const Viewport& viewport);
    // True for the events after which the window must be drawn again (resized, uncovered).
    static bool needsRedraw(const SDL_Event& event);

private:
    explicit SdlWindow(SDL_Window* window);
    Point toStage(double windowX, double windowY, const Viewport& viewport) const;
    void take(const SDL_Event& event, WindowEvents& out, const Viewport& viewport);
    void noteWindowedPlace();
    void notePlacement(const SDL_Event& event);
    void coverScreen(bool on);

    SDL_Window* window_;
    SdlPads pads_;
    long long activeFinger_ = -1; // the finger that drives the pointer, -1 when none
    long long secondFinger_ = -1; // a second finger held down with the first: hotspots
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
    bool covering_ = false; // full screen made by covering the screen ourselves
    // Where a window manager put the window against where it was asked to open: the
    // window's place is its inside's, which a manager may set off by its title bar.
    // Taken off when the place is remembered, so a window opens where it was left.
    bool placeAsked_ = false;
    int askedX_ = 0, askedY_ = 0;
    bool placementSeen_ = false;
    int offsetX_ = 0, offsetY_ = 0;
    unsigned long long exposedAt_ = 0; // SDL ticks of the first drawing, 0 before it
#ifdef __EMSCRIPTEN__
    bool pageFullscreen_ = false; // the page's full screen as the game last saw it
#endif
};

} // namespace platform
