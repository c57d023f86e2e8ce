#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// What the game loop's recent frames cost: frames presented per second, the work time
// of a frame (its logic steps, drawing and present) at the 50th and 99th percentile,
// the draw calls of the last frame, and frames left undrawn because nothing changed.
class FrameStats {
public:
    static constexpr std::size_t kWindow = 240; // frame times kept for the percentiles

    // A loop turn that presented, with its work time and draw calls.
    void presented(double now, double workSeconds, int drawCalls);
    // A loop turn with logic steps but an unchanged stage: nothing drawn.
    void skipped(double now);

    double framesPerSecond() const { return fps_; }
    double percentile(double p) const; // seconds, 0 before any frame
    int lastDrawCalls() const { return drawCalls_; }
    bool lastSkipped() const { return lastSkipped_; }
    long long totalPresented() const { return presentedTotal_; }
    long long totalSkipped() const { return skippedTotal_; }

    // One line for the overlay: "60 fps  p50 2.1 ms  p99 4.0 ms  42 draws  drawn".
    std::string summary() const;

private:
    void tick(double now);

    std::vector<double> times_; // ring of work times
    std::size_t next_ = 0;
    double secondStart_ = -1;
    int framesThisSecond_ = 0;
    double fps_ = 0;
    int drawCalls_ = 0;
    bool lastSkipped_ = false;
    long long presentedTotal_ = 0, skippedTotal_ = 0;
};

} // namespace platform
