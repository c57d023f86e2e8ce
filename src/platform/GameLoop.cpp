/*
 * Runs the game in turns: wait for window events, pass input to the application, run the logic
 * steps that are due, then draw if the stage changed. The pacer sets when steps and presents may
 * come, and the watch tells whether there is anything new to draw.
 */
#include "GameLoop.h"

#include "FpsOverlay.h"
#include "QuitSignals.h"

namespace platform {

GameLoop::GameLoop(Runtime& runtime, Application& app, LoopWindow& window, LoopClock& clock)
    : runtime_(runtime), app_(app), window_(window), clock_(clock),
      pacer_(window.refreshRate(), clock.now()) {}

GameLoop::~GameLoop() = default;

void GameLoop::showStats(bool on) {
    if (on && !overlay_) overlay_ = std::make_unique<FpsOverlay>();
    if (!on) overlay_.reset();
    watch_.invalidate();
}

bool GameLoop::quitting(const WindowEvents& events) const {
    if (runtime_.system.quitRequested() || QuitSignals::signalled()) return true;
    for (const InputEvent& e : events.input)
        if (e.type == InputEvent::Type::Quit) return true;
    return false;
}

void GameLoop::runSteps(double now) {
    // With nothing owed before, 50 ms since the last count gives three steps, followed by at most
    // one present.
    int steps = pacer_.stepsDue(now);
    for (int i = 0; i < steps; ++i)
        runtime_.step([this] { app_.step(); });
    if (steps > 0 && overlay_) overlay_->update(stats_, now);
}

void GameLoop::presentIfChanged(double now, double turnStart) {
    if (!pacer_.mayPresent(now)) return;
    const Clip* overlay = overlay_ ? &overlay_->clip() : nullptr;
    if (!watch_.changed(*runtime_.stage, overlay, window_.pixelsPerUnit())) {
        stats_.skipped(now);
        pacer_.presented(now); // nothing drawn, but this step's chance is used up
        // Fires once per still spell: trimmed_ blocks repeats until the next real present clears
        // it.
        if (!trimmed_ && now - lastPresent_ >= kIdleSeconds) {
            window_.idle();
            trimmed_ = true;
        }
        return;
    }
    int drawCalls = window_.present(*runtime_.stage, overlay);
    watch_.presented();
    // Read again after the present, so that drawing counts as work and the next slot follows from
    // its end; turnStart was taken after the wait, which therefore does not count.
    double done = clock_.now();
    pacer_.presented(done);
    stats_.presented(done, done - turnStart, drawCalls);
    lastPresent_ = done;
    trimmed_ = false;
}

void GameLoop::run() {
    QuitSignals::clear(); // a signal of an earlier loop; one from now on ends this one
    QuitSignals signals;
    while (turn()) {
    }
    finish();
}

bool GameLoop::turn(bool wait) {
    ++turns_;
    events_.input.clear();
    events_.redraw = events_.toggleStats = false;
    window_.waitEvents(wait ? pacer_.waitTime(clock_.now()) : 0, events_);
    double turnStart = clock_.now();
    if (events_.redraw) watch_.invalidate();
    if (events_.toggleStats) showStats(!overlay_);
    for (const InputEvent& e : events_.input)
        app_.handle(e);
    // Tested after the input is handled, so the application still gets the whole batch, but no
    // step or draw follows.
    if (quitting(events_)) return false;
    runSteps(turnStart);
    presentIfChanged(clock_.now(), turnStart);
    return true;
}

void GameLoop::finish() {
    // A clean end: the game writes what must survive before the window goes.
    app_.quitting();
}

} // namespace platform
