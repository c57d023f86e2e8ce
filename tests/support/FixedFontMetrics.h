#pragma once

#include "platform/TextField.h"

#include <set>
#include <string>

namespace testing_support {

// Font metrics without font files: every code point advances a fixed share of the
// size (bold a little more), so layouts can be worked out by hand.
class FixedFontMetrics : public platform::FontMetrics {
public:
    double advance = 0.5;     // regular advance per code point, times the size
    double boldAdvance = 0.6; // bold advance per code point, times the size
    std::set<std::string> fonts{"sans"};
    int widthCalls = 0; // textWidth calls, to see whether a layout was computed

    bool hasFont(const std::string& font) const override;
    double textWidth(const std::string& font, double size, bool bold,
                     std::string_view utf8) override;
    double lineHeight(const std::string& font, double size, bool bold) override;
    double ascent(const std::string& font, double size, bool bold) override;
};

// Installs metrics for the lifetime of the object and removes them afterwards.
class ScopedFontMetrics {
public:
    explicit ScopedFontMetrics(platform::FontMetrics* metrics);
    ~ScopedFontMetrics();
    ScopedFontMetrics(const ScopedFontMetrics&) = delete;
    ScopedFontMetrics& operator=(const ScopedFontMetrics&) = delete;

private:
    platform::FontMetrics* previous_;
};

} // namespace testing_support
