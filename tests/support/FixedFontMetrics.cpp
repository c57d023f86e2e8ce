/*
 * Measures text by arithmetic alone: a width is the number of code points times the size times an
 * advance, while line height and ascent are fixed multiples of the size. A font missing from the
 * set measures 0.
 */
#include "support/FixedFontMetrics.h"

namespace testing_support {

namespace {
// Code points, not bytes: continuation bytes do not start one.
double codePoints(std::string_view utf8) {
    double count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
} // namespace

bool FixedFontMetrics::hasFont(const std::string& font) const {
    return fonts.count(font) > 0;
}

double FixedFontMetrics::textWidth(const std::string& font, double size, bool bold,
                                   std::string_view utf8) {
    // Counted before the font check, so a query for an unknown font is tallied too.
    ++widthCalls;
    if (!hasFont(font)) return 0;
    // Four code points at size 10 give 4 * 10 * 0.5 = 20, or 24 in bold.
    return codePoints(utf8) * size * (bold ? boldAdvance : advance);
}

double FixedFontMetrics::lineHeight(const std::string& font, double size, bool) {
    return hasFont(font) ? 1.2 * size : 0;
}

double FixedFontMetrics::ascent(const std::string& font, double size, bool) {
    return hasFont(font) ? 0.9 * size : 0;
}

ScopedFontMetrics::ScopedFontMetrics(platform::FontMetrics* metrics)
    : previous_(platform::fontMetrics()) {
    platform::setFontMetrics(metrics);
}

ScopedFontMetrics::~ScopedFontMetrics() {
    // Restores what was installed before, so nested scopes must end in reverse order.
    platform::setFontMetrics(previous_);
}

} // namespace testing_support
