#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The command line of the game binary.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string script;     // scenario to run headless
    std::uint64_t seed = 0; // 0: seeded from the clock
    bool seedGiven = false;
    std::string saveDir;       // stands in for the user data folder
    std::string dataDir;       // asset folder; empty: beside the binary
    int platform = 0;          // 0 desktop, 1 Android, 2 iOS behaviour
    bool fresh = false;        // ignore the save record
    std::string screenshotDir; // where `screenshot` lines write
    bool windowed = false;     // start in a window rather than full screen
    bool showFps = false;      // the frame-time overlay
    bool verbose = false;      // the debug trace also on the terminal
    bool gameTime = false;     // a script's run ends with the game time it covered
    // The studio's translation service; empty: the address in the asset folder's config.json.
    std::string translationUrl;
};

// Parses argv. On failure returns nothing and sets `error` to a message for the user.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);
std::string usageText();

} // namespace platform
