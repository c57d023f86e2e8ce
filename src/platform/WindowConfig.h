#pragma once

#include "Files.h"

#include <optional>
#include <string>

namespace platform {

// The window as the player left it, kept between runs in a small JSON file in the
// user's config folder (not in the save record):
//
//     {"x": 240, "y": 120, "width": 1400, "height": 840, "fullscreen": true}
//
// x, y, width and height are the window's place and size when not full screen.
struct WindowConfig {
    static constexpr const char* kFileName = "window.json";

    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = true;

    bool operator==(const WindowConfig&) const = default;

    // The remembered window; none (with a trace line naming the file) when the file is
    // there but broken or names an unusable size. A missing file is no fault.
    static std::optional<WindowConfig> read(const Files& files, const std::string& path);
    bool write(Files& files, const std::string& path) const;
};

} // namespace platform
