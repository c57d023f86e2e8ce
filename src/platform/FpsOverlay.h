#pragma once

#include "Clip.h"
#include "FrameStats.h"

namespace platform {

// The optional frame-time overlay (--show-fps, or F3 in testing builds): one line of
// FrameStats in the top-left corner, drawn above the game by the loop. Its text is
// renewed twice a second, so the overlay itself draws the stage only twice a second
// while nothing else changes.
class FpsOverlay {
public:
    static constexpr double kRefreshSeconds = 0.5;

    FpsOverlay();
    // Renews the text when it is due; true when it changed.
    bool update(const FrameStats& stats, double now);
    const Clip& clip() const { return *clip_; }
    const TextField& text() const { return *clip_->childAt(0)->textField(); }

private:
    ClipPtr clip_;
    double lastUpdate_ = -1;
};

} // namespace platform
