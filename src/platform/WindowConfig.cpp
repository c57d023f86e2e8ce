/*
 * Turns the remembered window into one line of JSON and back. Reading is all or nothing: each
 * value is checked by itself, then the size as a whole, and the first failure traces its reason
 * and yields no config, so a caller never gets a half-filled one. Writing checks nothing; the
 * range rules are held on the reading side alone.
 */
#include "WindowConfig.h"

#include "Trace.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Window sizes outside this range are taken for damage, not for a window.
constexpr int kLargestSide = 16384;
constexpr int kSmallestSide = 50;

bool usableSide(int side) {
    return side >= kSmallestSide && side <= kLargestSide;
}

} // namespace

std::optional<WindowConfig> WindowConfig::read(const Files& files, const std::string& path) {
    if (!files.exists(path)) return std::nullopt;
    std::optional<std::string> text = files.read(path);
    auto broken = [&path](const std::string& why) {
        trace("window config " + path + " ignored: " + why);
        return std::nullopt;
    };
    if (!text) return broken("cannot be read");
    // The last argument turns exceptions off, so bad text comes back as a discarded value, which
    // the next line tests.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return broken("not a JSON object");
    WindowConfig config;
    for (auto [key, field] :
         {std::pair{"x", &config.x}, std::pair{"y", &config.y}, std::pair{"width", &config.width},
          std::pair{"height", &config.height}}) {
        auto value = json.find(key);
        if (value == json.end() || !value->is_number_integer())
            return broken(std::string("\"") + key + "\" is not a whole number");
        // Tested as long long before narrowing to int, so 5000000000 is refused instead of
        // wrapping. Negative values pass because x and y may lie left of or above the origin; a
        // width of -200 passes too and is caught by usableSide below.
        if (value->get<long long>() < -kLargestSide || value->get<long long>() > kLargestSide)
            return broken(std::string("\"") + key + "\" is out of range");
        *field = value->get<int>();
    }
    auto fullscreen = json.find("fullscreen");
    if (fullscreen == json.end() || !fullscreen->is_boolean())
        return broken("\"fullscreen\" is not true or false");
    config.fullscreen = fullscreen->get<bool>();
    if (!usableSide(config.width) || !usableSide(config.height))
        return broken("the window size " + std::to_string(config.width) + " x " +
                      std::to_string(config.height) + " is unusable");
    return config;
}

bool WindowConfig::write(Files& files, const std::string& path) const {
    nlohmann::json json = {
        {"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (files.replaceAtomically(path, json.dump() + "\n")) return true;
    trace("window config: cannot write " + path);
    return false;
}

} // namespace platform
