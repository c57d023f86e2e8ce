#include "FramePacer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
// A step due within this many seconds counts as due, so that rounding never leaves the
// loop waking again and again for a sliver of a step.
constexpr double kDueTolerance = 1e-6;
} // namespace

FramePacer::FramePacer(double refreshHz, double now)
    : last_(now), period_(1 / kFallbackRefresh),
      nextSlot_(-std::numeric_limits<double>::infinity()) {
    setRefreshRate(refreshHz);
}

void FramePacer::setRefreshRate(double refreshHz) {
    period_ = 1 / (std::isfinite(refreshHz) && refreshHz > 0 ? refreshHz : kFallbackRefresh);
}

int FramePacer::stepsDue(double now) {
    owed_ += std::clamp(now - last_, 0.0, kMaxStall);
    last_ = now;
    int steps = static_cast<int>(std::floor((owed_ + kDueTolerance) / kStep));
    owed_ = std::max(0.0, owed_ - steps * kStep);
    stepsSincePresent_ += steps;
    return steps;
}

bool FramePacer::mayPresent(double now) const {
    return stepsSincePresent_ > 0 && now >= nextSlot_ - slack();
}

void FramePacer::presented(double now) {
    // On schedule the slots follow one period apart; after an idle spell the next one
    // is a period from now.
    nextSlot_ = std::max(nextSlot_ + period_, now + period_ - slack());
    stepsSincePresent_ = 0;
}

double FramePacer::waitTime(double now) const {
    return std::max(0.0, kStep - owed_ - (now - last_));
}

} // namespace platform
