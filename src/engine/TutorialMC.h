#pragma once

#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <optional>
#include <string_view>

namespace platform {
class Runtime;
}

namespace engine {

// A first-time hint: which gesture the hint clip shows, where, and the balloon that
// explains it. Every hint's balloon is black, at (0, -190), without a pointer.
struct Hint {
    // Where the gesture is shown: over the right arrow, at the left edge of the inventory's
    // first slot, or at `at`.
    enum class Place { RightArrow, Inventory, Fixed };

    std::string_view name;
    int frame;                      // 1 a tap, 2 a straight drag, 3 turning the dial
    std::optional<double> rotation; // none: left as it is
    Place place;
    platform::Point at;
    double scaleX, scaleY;
    std::string_view balloon;

    // The hint of this name, or null.
    static const Hint* find(std::string_view name);
};

// The hint clip (art "TutorialMC"), one per engine, above everything else in it.
class TutorialMC {
public:
    static constexpr double kFadeIn = 0.3;

    explicit TutorialMC(platform::Runtime& runtime);
    ~TutorialMC();
    TutorialMC(const TutorialMC&) = delete;
    TutorialMC& operator=(const TutorialMC&) = delete;

    // Fades the clip in showing the hint's gesture at `at` (engine units).
    void show(const Hint& hint, platform::Point at);
    // Stops its tweens and takes it off the display.
    void remove();

    platform::ClipPtr clip;

private:
    platform::Runtime& runtime_;
};

} // namespace engine
