#pragma once

#include "Application.h"
#include "FramePacer.h"
#include "FrameStats.h"
#include "Input.h"
#include "Runtime.h"
#include "StageWatch.h"

#include <memory>
#include <vector>

namespace platform {

class FpsOverlay;

// What one wait of the loop brought: the game's input, and whether the output lost its
// picture (the window was resized or uncovered) and must be drawn again.
struct WindowEvents {
    std::vector<InputEvent> input;
    bool redraw = false;
    bool toggleStats = false; // the frame-time overlay's key (testing builds)
};

// The window as the loop sees it.
class LoopWindow {
public:
    virtual ~LoopWindow() = default;
    // Waits up to `seconds` for an event (0: takes only what is waiting), then takes
    // every waiting event.
    virtual void waitEvents(double seconds, WindowEvents& out) = 0;
    // Draws the stage, then `overlay` on top when given, and shows the frame. Returns
    // the draw calls it made.
    virtual int present(const Clip& stage, const Clip* overlay) = 0;
    // The display's refresh rate in Hz; 0 when unknown.
    virtual double refreshRate() const = 0;
    // Output pixels per stage unit: a change of the tree smaller than a pixel there is
    // not drawn (StageWatch). 0: every change is drawn.
    virtual double pixelsPerUnit() const { return 0; }
    // The stage has been still for a while: what the last frame did not draw may go.
    virtual void idle() {}
};

// Seconds on a steady clock.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual double now() = 0;
};

// The game loop of a window: input, logic at 60 steps per second, and a frame drawn
// only when something shown changed by a pixel or more (StageWatch), at most once per
// display refresh and never more often than logic steps (FramePacer); in between it
// waits for input. It ends when the game asks to quit, the window is closed, or the
// process gets SIGTERM or SIGINT (QuitSignals); the game is then told, so that it saves,
// before `run` returns.
class GameLoop {
public:
    // A stage still this long lets the window free what it no longer draws.
    static constexpr double kIdleSeconds = 1;

    GameLoop(Runtime& runtime, Application& app, LoopWindow& window, LoopClock& clock);
    ~GameLoop();

    // Shows the frame-time overlay from the start (--show-fps).
    void showStats(bool on);
    // Turns until the game quits, then `finish`.
    void run();
    // One turn: waits for input as long as the pacer allows (without `wait`: takes only
    // what is waiting), hands it to the game, runs the due logic steps and presents a
    // changed stage. False when the game is to end; the turn then ran no steps. A host
    // that turns the loop itself (a browser's animation frames) calls this without
    // `wait`, and `finish` after the last turn.
    bool turn(bool wait = true);
    // The game is told it is ending, so that it saves.
    void finish();

    const FrameStats& stats() const { return stats_; }
    Runtime& runtime() { return runtime_; }
    Application& app() { return app_; }
    long long turns() const { return turns_; }

private:
    bool quitting(const WindowEvents& events) const;
    void runSteps(double now);
    void presentIfChanged(double now, double turnStart);

    Runtime& runtime_;
    Application& app_;
    LoopWindow& window_;
    LoopClock& clock_;
    FramePacer pacer_;
    FrameStats stats_;
    StageWatch watch_;
    std::unique_ptr<FpsOverlay> overlay_;
    WindowEvents events_;
    long long turns_ = 0;
    double lastPresent_ = 0;
    bool trimmed_ = false;
};

} // namespace platform
