#pragma once

#include "platform/Clip.h"

#include <string>

namespace core {

// What the layout needs to know about the screen, gathered by the caller so the rules can be
// tried without a window.
struct ScreenInfo {
    // The screen's full pixel size as the platform reports it (a phone held upright reports
    // its short side as the width).
    double fullWidth = 800, fullHeight = 480;
    double stageWidth = 800, stageHeight = 480;
    bool fullScreen = false;
    int platform = 0; // setting "platform": 0 desktop, 1 Android, 2 iOS
};

// Fits overlays to the visible screen. The game is drawn on a design area of 800 by 480,
// scaled to fit and centred; on screens of another shape some of the world shows beside or
// above the design area. Edge overlays are moved into the true corners of what is visible,
// and overlays that should not grow with the screen are shrunk by a correction factor.
class ScreenHandler {
public:
    static constexpr double kDesignWidth = 800;
    static constexpr double kDesignHeight = 480;
    static constexpr double kDefaultMargin = 30;

    // Which rule caps the correction base: sizing a free item or placing an edge overlay.
    enum class Use { Size, Place };

    // Where an item ends up; x or y stay as given when the anchor does not pin that axis.
    struct Placement {
        double x = 0, y = 0;
        double scale = 1;
    };

    // The smaller of the two scale factors that fit the design area onto the screen.
    static double fitRatio(double width, double height, double designWidth, double designHeight);
    // The correction base: the fit ratio capped by platform and use. Phones never grow
    // overlays; an iOS screen no wider than the stage's shape is allowed a little.
    static double cap(const ScreenInfo& info, Use use, double ratio);
    // The scale of an item under correction base `v` and correction `correction` (0 to 1):
    // correction 0 keeps the item at its design size, 1 undoes the screen's growth fully.
    static double scaleFor(double v, double correction);

    // The item's size-only correction; in a window it keeps scale 1.
    static double sizeScale(const ScreenInfo& info, double correction = 1);
    // The item's place and scale for anchor `place` ("up_right", "up_left", "down_left",
    // "down", "up", "right"); any other name only sets the scale.
    static Placement placement(const ScreenInfo& info, const std::string& place, double x, double y,
                               double correction = 1, double margin = kDefaultMargin);

    static void setSize(const ScreenInfo& info, platform::Clip& item, double correction = 1);
    static void setPlace(const ScreenInfo& info, platform::Clip* item,
                         const std::string& place = "", double correction = 1,
                         double margin = kDefaultMargin);
};

} // namespace core
