/*
 * Counts one-second delayed calls, each tick scheduling the next, until the 900th ends the run and
 * opens the pop-up.
 */
#include "TimerClass.h"

#include "BaseClass.h"

namespace core {

void TimerClass::makeTimer(BaseClass& main) {
    main_ = &main;
}

void TimerClass::startTimer() {
    if (!main_) return;
    ticks_ = 0;
    running_ = true;
    run_ = std::make_shared<int>(0);
    showBadge(false);
    scheduleTick();
}

void TimerClass::stopTimer() {
    ticks_ = 0;
    running_ = false;
    run_.reset();
    showBadge(false);
}

void TimerClass::scheduleTick() {
    main_->runtime.tweens.delayedCall(
        1.0, [this] { tick(); }, run_);
}

void TimerClass::tick() {
    if (!running_) return;
    if (++ticks_ < kTicks) {
        scheduleTick();
        return;
    }
    BaseClass& main = *main_;
    // Stopping resets the count and hides the badge, so it must come before the badge is shown.
    stopTimer();
    main.makePopup("gamescom");
    showBadge(true);
}

void TimerClass::showBadge(bool visible) {
    if (main_ && main_->stopwatch) main_->stopwatch->visible = visible;
}

} // namespace core
