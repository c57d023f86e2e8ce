/*
 * Finds the characters of a marked-up text that a font family cannot draw, and words them for a
 * message. missing parses the markup, so tags are not tested, and asks has for each drawn
 * character; has remembers the answers, which makes repeated characters cheap across texts checked
 * with the same object.
 */
#include "GlyphCheck.h"

#include "platform/TextMarkup.h"
#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cstdio>

namespace translation_check {

namespace {

// Spaces and line ends are laid out, not drawn.
bool drawn(char32_t cp) {
    return cp > 0x20 && cp != 0x7F;
}

} // namespace

std::vector<char32_t> GlyphCheck::missing(const std::string& family, std::string_view markup) {
    std::vector<char32_t> out;
    for (const platform::MarkupLine& line : platform::parseMarkup(markup)) {
        for (const platform::StyledSpan& span : line) {
            for (std::size_t pos = 0; pos < span.text.size();) {
                char32_t cp = platform::utf8::decode(span.text, pos);
                // Bold is part of the question, so a character may be present in one weight and
                // missing in the other.
                if (!drawn(cp) || has(family, span.style.bold, cp)) continue;
                // Each character is listed once, in the order of its first appearance.
                if (std::find(out.begin(), out.end(), cp) == out.end()) out.push_back(cp);
            }
        }
    }
    return out;
}

bool GlyphCheck::has(const std::string& family, bool bold, char32_t codePoint) {
    auto key = std::make_tuple(family, bold, codePoint);
    auto it = known_.find(key);
    if (it == known_.end())
        it = known_.emplace(key, fonts_.hasGlyph(family, bold, codePoint)).first;
    return it->second;
}

std::string GlyphCheck::describe(char32_t codePoint) {
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint));
    std::string out = number;
    // Control characters and the replacement character are given by number alone; others are shown
    // too, so 0xE9 becomes "U+00E9 'é'".
    if (codePoint >= 0x20 && codePoint != 0xFFFD) {
        out += " '";
        platform::utf8::append(out, codePoint);
        out += "'";
    }
    return out;
}

} // namespace translation_check
