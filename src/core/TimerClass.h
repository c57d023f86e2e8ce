#pragma once

#include <memory>

namespace core {

class BaseClass;

// The kiosk countdown of the trade-fair build: after 15 minutes of one-second ticks it
// opens the pop-up "gamescom" and shows the build badge.
class TimerClass {
public:
    static constexpr int kTicks = 900;

    void makeTimer(BaseClass& main);
    void startTimer();
    void stopTimer();

    bool running() const { return running_; }
    int ticks() const { return ticks_; }

private:
    void scheduleTick();
    void tick();
    void showBadge(bool visible);

    BaseClass* main_ = nullptr;
    bool running_ = false;
    int ticks_ = 0;
    // A new token for every start, so ticks of an earlier run do nothing.
    std::shared_ptr<int> run_;
};

} // namespace core
