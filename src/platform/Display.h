#pragma once

#include "Cursor.h"
#include "Renderer.h"

namespace platform {

// The game's view of the window: full screen or window, render quality, the system
// pointer and its shape. Headless runs get a display that only remembers what it was
// asked.
class Display {
public:
    virtual ~Display() = default;
    virtual void setFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    virtual void setQuality(Quality quality) = 0;
    virtual Quality quality() const = 0;
    virtual void setCursorVisible(bool visible) = 0;
    // The system pointer's shape; the game asks only when the shape changes.
    virtual void setCursorShape(CursorShape shape) = 0;
    virtual CursorShape cursorShape() const = 0;
    // The full size of the screen the game is shown on, in pixels, as the system
    // reports it (a phone held upright reports its short side as the width).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
};

// A display without a window.
class HeadlessDisplay : public Display {
public:
    void setFullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }
    void setQuality(Quality q) override { quality_ = q; }
    Quality quality() const override { return quality_; }
    void setCursorVisible(bool) override {}
    void setCursorShape(CursorShape shape) override { cursorShape_ = shape; }
    CursorShape cursorShape() const override { return cursorShape_; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    void setScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_ = 800, height_ = 480;
    bool fullscreen_ = false;
    Quality quality_ = Quality::High;
    CursorShape cursorShape_ = CursorShape::arrow;
};

} // namespace platform
