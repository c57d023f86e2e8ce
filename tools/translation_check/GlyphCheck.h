#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform {
class SdlFonts;
}

namespace translation_check {

// Finds the characters of a text that a font family has no glyph for (they would be
// drawn as empty boxes). The text is read as a text field reads its markup, so tags
// and entities count as what they show; bold parts are looked up in the bold face.
class GlyphCheck {
public:
    explicit GlyphCheck(platform::SdlFonts& fonts) : fonts_(fonts) {}

    // The characters without a glyph, each once, in the order they first appear.
    std::vector<char32_t> missing(const std::string& family, std::string_view markup);

    // "U+732B 猫" for a message.
    static std::string describe(char32_t codePoint);

private:
    bool has(const std::string& family, bool bold, char32_t codePoint);

    platform::SdlFonts& fonts_;
    std::map<std::tuple<std::string, bool, char32_t>, bool> known_;
};

} // namespace translation_check
