/*
 * Picks a first window's size by scaling the design until its tighter side fits the allowed share
 * of the desktop.
 */
#include "WindowSizing.h"

#include "Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kScaleStep = 0.25;
constexpr double kSmallestScale = 0.25;
} // namespace

WindowSize chooseWindowSize(int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0)
        return {static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)};
    double fit = std::min(desktopWidth * kDesktopShare / kDesignWidth,
                          desktopHeight * kDesktopShare / kDesignHeight);
    // A 1920 x 1080 desktop gives min(1.92, 1.8) = 1.8, floored to 1.75: a window of 1400 x 840.
    double scale =
        fit >= 1 ? std::floor(fit / kScaleStep) * kScaleStep : std::max(fit, kSmallestScale);
    return {static_cast<int>(std::lround(kDesignWidth * scale)),
            static_cast<int>(std::lround(kDesignHeight * scale))};
}

} // namespace platform
