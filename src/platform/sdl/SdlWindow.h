#pragma once

#include "platform/Input.h"
#include "platform/Renderer.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game's window: resizable, high-DPI aware, in a window or on the whole desktop.
// Turns SDL's events into input events in stage coordinates.
class SdlWindow {
public:
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 480;

    // Starts SDL's video and opens the window. Null with `error` set when there is no
    // display to open it on.
    static std::unique_ptr<SdlWindow> create(bool fullscreen, std::string& error);

    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }

    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }
    bool isFullscreen() const;
    void showCursor(bool visible);
    // The pixel size of the screen the window is on (its desktop mode).
    void screenSize(int& width, int& height) const;

    // Takes every waiting event; appends what the game needs to `out`. `viewport` is the
    // renderer's, in drawable pixels.
    void poll(std::vector<InputEvent>& out, const Viewport& viewport);
    // One SDL event as input events (exposed so that event handling can be tested).
    void translate(const SDL_Event& event, std::vector<InputEvent>& out, const Viewport& viewport);

private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    Point toStage(double windowX, double windowY, const Viewport& viewport) const;

    SDL_Window* window_;
    long long activeFinger_ = -1; // the finger that drives the pointer, -1 when none
};

} // namespace platform
