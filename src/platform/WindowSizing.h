#pragma once

namespace platform {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The window a first start opens: the 800 x 480 design at the largest scale in quarter
// steps (1, 1.25, 1.5, 1.75, 2, ...: whole numbers and the smooth ones between) that
// fits in about 80 % of the desktop. A desktop too small for the design at scale 1 gets
// the design scaled down to that 80 %, and never below a quarter of its size.
WindowSize chooseWindowSize(int desktopWidth, int desktopHeight);

// The share of the desktop a first window may take.
constexpr double kDesktopShare = 0.8;

} // namespace platform
