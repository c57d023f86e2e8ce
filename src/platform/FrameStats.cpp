/*
 * Collects the figures of the frame-time line. Both presented and skipped run tick first, which
 * closes a running second when it is over; presented then also stores the work time in a ring that
 * percentile sorts on demand.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

void FrameStats::tick(double now) {
    if (secondStart_ < 0) secondStart_ = now;
    if (now - secondStart_ >= 1) {
        // Divides by the time really passed: 60 frames in 1.25 s give 48.
        fps_ = framesThisSecond_ / (now - secondStart_);
        framesThisSecond_ = 0;
        secondStart_ = now;
    }
}

void FrameStats::presented(double now, double workSeconds, int drawCalls) {
    tick(now);
    ++framesThisSecond_;
    ++presentedTotal_;
    drawCalls_ = drawCalls;
    lastSkipped_ = false;
    // While the ring fills, next_ stays 0, which is the oldest entry once overwriting starts.
    if (times_.size() < kWindow) {
        times_.push_back(workSeconds);
    } else {
        times_[next_] = workSeconds;
        next_ = (next_ + 1) % kWindow;
    }
}

void FrameStats::skipped(double now) {
    tick(now);
    ++skippedTotal_;
    lastSkipped_ = true;
}

double FrameStats::percentile(double p) const {
    if (times_.empty()) return 0;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: 240 times at p 0.99 give ceil(237.6) = 238, so index 237. The clamp below
    // lifts rank 0, from p 0, to 1.
    auto rank = static_cast<std::size_t>(
        std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameStats::summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "%.0f fps  p50 %.1f ms  p99 %.1f ms  %d draws  %s", fps_,
                  percentile(0.5) * 1000, percentile(0.99) * 1000, drawCalls_,
                  lastSkipped_ ? "unchanged, not drawn" : "drawn");
    return line;
}

} // namespace platform
