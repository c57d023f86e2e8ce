/*
 * Turns the command line into an `Options` value by way of one table that pairs each flag with its
 * argument name, help line and a function that stores the value. `parseOptions` looks each
 * argument up there and lets the entry's function write into the options, while `usageText` prints
 * the same table, so a new entry is both accepted and listed in the help. The first problem ends
 * parsing with a message, and a rule that spans several options is checked once all of them are
 * read.
 */
#include "Options.h"

#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// One row of the table. For a switch, `apply` receives an empty value, and the assignment it
// returns doubles as the success result.
struct OptionDef {
    std::string_view flag;
    std::string_view argument; // empty: a switch
    std::string_view help;
    std::function<bool(Options&, std::string_view)> apply; // false: bad argument
};

// True only when the whole text is a number that fits `T`: "12x" stops at the x and fails, as do
// empty text, a leading space and overflow. `out` may already be written on failure, as 12 is
// here.
template <class T> bool parseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

const std::vector<OptionDef>& optionTable() {
    static const std::vector<OptionDef> table = {
        {"--help", "", "show this help and exit", [](Options& o, auto) { return o.help = true; }},
        {"--version", "", "print the version and exit",
         [](Options& o, auto) { return o.version = true; }},
        {"--headless", "", "run without a window (with --script)",
         [](Options& o, auto) { return o.headless = true; }},
        {"--script", "FILE", "run the scenario script FILE headless and exit with its result",
         [](Options& o, std::string_view v) {
             // An empty name passes here and is caught by the `--headless` check in
             // `parseOptions`.
             o.script = v;
             return o.headless = true;
         }},
        {"--seed", "N", "seed of the random source (repeatable runs)",
         [](Options& o, std::string_view v) { return o.seedGiven = parseNumber(v, o.seed); }},
        {"--save-dir", "DIR", "use DIR in place of the user's data folder",
         [](Options& o, std::string_view v) {
             o.saveDir = v;
             return !v.empty();
         }},
        {"--data", "DIR", "read the game's assets from DIR",
         [](Options& o, std::string_view v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--platform", "N", "behave as platform N: 0 desktop, 1 Android, 2 iOS",
         [](Options& o, std::string_view v) {
             // The range test reads the number just parsed, so "3" parses and is still refused.
             return parseNumber(v, o.platform) && o.platform >= 0 && o.platform <= 2;
         }},
        {"--fresh", "", "start a new game, ignoring the saved one",
         [](Options& o, auto) { return o.fresh = true; }},
        {"--screenshot-dir", "DIR", "folder for the screenshots of a script",
         [](Options& o, std::string_view v) {
             o.screenshotDir = v;
             return !v.empty();
         }},
        {"--game-time", "", "after a script, print the game seconds it covered",
         [](Options& o, auto) { return o.gameTime = true; }},
        {"--windowed", "", "stay in a window rather than going full screen",
         [](Options& o, auto) { return o.windowed = true; }},
        {"--show-fps", "", "show frames per second, frame times and draw calls",
         [](Options& o, auto) { return o.showFps = true; }},
        {"--verbose", "", "print the debug trace on the terminal too (it is always in bimlow.log)",
         [](Options& o, auto) { return o.verbose = true; }},
        {"--translation-url", "URL", "address of the translation service (https)",
         [](Options& o, std::string_view v) {
             o.translationUrl = v;
             return !v.empty();
         }},
    };
    return table;
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const OptionDef* def = nullptr;
        // Flags match whole, so "--seed=5" is unknown; the value has to be the next argument.
        for (const auto& d : optionTable())
            if (d.flag == arg) def = &d;
        if (!def) {
            error = "unknown option " + std::string(arg) + " (see --help)";
            return std::nullopt;
        }
        std::string_view value;
        if (!def->argument.empty()) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs " + std::string(def->argument);
                return std::nullopt;
            }
            // Taken as it stands, even if it looks like a flag, and skipped by the loop.
            value = argv[++i];
        }
        if (!def->apply(options, value)) {
            error = "bad value for " + std::string(arg) + ": " + std::string(value);
            return std::nullopt;
        }
    }
    // Waits until after the loop so that the order of the options doesn't matter.
    if (options.headless && options.script.empty() && !options.help && !options.version) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return options;
}

std::string usageText() {
    std::string text = "Usage: bimlow [options]\n\nMr Bimlow's magic show, a point-and-click "
                       "puzzle game.\n\nOptions:\n";
    for (const auto& d : optionTable()) {
        std::string left = "  " + std::string(d.flag);
        if (!d.argument.empty()) left += " " + std::string(d.argument);
        // Pads to column 24 but keeps at least two spaces: "  --seed N" grows from 10 to 24, "
        // --translation-url URL" from 23 to 25.
        left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
        text += left + std::string(d.help) + "\n";
    }
    return text;
}

} // namespace platform
