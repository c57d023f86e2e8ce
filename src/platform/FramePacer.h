#pragma once

namespace platform {

// The timing of the game loop, on a clock of seconds that the loop reads: how many
// logic steps are due, whether a changed stage may be presented now, and how long the
// loop may then wait for input. It holds whether or not the display's vsync does:
//  - logic runs at exactly 60 steps per second; after a stall (a dragged window, a
//    breakpoint) time is skipped rather than raced through;
//  - a present needs a logic step since the last present, and comes at most once per
//    display refresh;
//  - between those moments the loop waits instead of spinning.
class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60;
    static constexpr double kMaxStall = 0.25; // seconds of game time caught up at most
    static constexpr double kFallbackRefresh = 60;

    // `refreshHz` 0 (unknown) counts as 60 Hz.
    FramePacer(double refreshHz, double now);

    void setRefreshRate(double refreshHz);
    double refreshPeriod() const { return period_; }

    // The logic steps due at `now`; the caller runs them all.
    int stepsDue(double now);
    // True when a present may be made at `now`.
    bool mayPresent(double now) const;
    void presented(double now);
    // Seconds the loop may wait for input: until the next logic step (a present only
    // ever follows one). Never negative.
    double waitTime(double now) const;

private:
    // Presents may come this much before their slot, so that a loop woken a little
    // early or late by the system keeps one present per refresh.
    double slack() const { return period_ / 4; }

    double last_;     // the clock when the steps were last counted
    double owed_ = 0; // game time not yet stepped
    double period_;   // seconds per display refresh
    double nextSlot_; // the earliest next present (less the slack)
    int stepsSincePresent_ = 0;
};

} // namespace platform
