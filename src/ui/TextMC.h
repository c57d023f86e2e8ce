#pragma once

#include "platform/Clip.h"

#include <cstdint>
#include <string>

namespace services {
class Language;
}

namespace ui {

// A translated, word-wrapped block of text of a given width. Its origin is the top of
// the text; the alignment decides whether the block is centred on the origin, starts
// at it or ends at it. Owners change the public fields and call `toggleText` to redraw
// (also after a change of language). The texts come from the game's translation
// service, which outlives the block.
class TextMC {
public:
    TextMC(const services::Language& language, std::string key, double width = 600,
           double size = 17);
    virtual ~TextMC() = default;
    TextMC(const TextMC&) = delete;
    TextMC& operator=(const TextMC&) = delete;

    platform::ClipPtr clip;
    std::string txt;                  // a text key, or the text itself (simple markup)
    double breed = 600;               // width
    double letter_size = 17;          // font size
    std::uint32_t kleur = 0xFFFFFF;   // colour
    std::string uitlijnen = "center"; // "center", "left" or "right"

    // Redraws the text from `txt` and the fields above.
    void toggleText();

    // The drawn field (null before the first drawing).
    platform::Clip* field() const { return field_.get(); }

private:
    const services::Language& language_;
    platform::ClipPtr field_;
};

// The version label of the pause menu: "<platform> version <number>", small and
// left-aligned.
class VersionTextMC : public TextMC {
public:
    // `platformName` is "desktop", "android" or "iOS".
    VersionTextMC(const services::Language& language, const std::string& platformName);
};

} // namespace ui
