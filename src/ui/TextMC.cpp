/*
 * Draws a block of translated text by building a new field from the public members on each
 * toggleText(). Changing a member has no visible effect until that call.
 */
#include "TextMC.h"

#include "core/VersionClass.h"
#include "services/Language.h"

namespace ui {

using platform::Clip;
using platform::TextAlign;

namespace {
// Room below the text, so descenders and a last underline are never cut.
constexpr double kExtraHeight = 30;

TextAlign alignmentOf(const std::string& name) {
    if (name == "left") return TextAlign::Left;
    if (name == "right") return TextAlign::Right;
    return TextAlign::Center;
}
} // namespace

TextMC::TextMC(const services::Language& language, std::string key, double width, double size)
    : clip(Clip::make("text")), txt(std::move(key)), breed(width), letter_size(size),
      language_(language) {
    toggleText();
}

void TextMC::toggleText() {
    if (field_) clip->removeChild(field_.get());

    std::string text = language_.checkWord(txt);
    // A key without a translation is shown as it stands, which also lets `txt` hold literal text.
    if (text.empty()) text = txt;

    field_ = Clip::make("txt");
    platform::TextField& f = field_->makeTextField();
    f.font = language_.getFont();
    f.size = letter_size;
    f.leading = language_.getLeading();
    f.align = alignmentOf(uitlijnen);
    f.color = platform::Color{kleur, 1};
    f.multiline = true;
    f.wordWrap = true;
    f.width = breed;
    f.setText(std::move(text));
    // Measured last, because the wrapped height depends on the font, size, leading, width and text
    // set above.
    f.height = f.textHeight() + kExtraHeight;

    switch (f.align) {
    case TextAlign::Center:
        // A width of 600 puts the left edge at -300, so the block is centred on the origin.
        field_->x = -breed / 2;
        break;
    case TextAlign::Left:
        field_->x = 0;
        break;
    case TextAlign::Right:
        field_->x = -breed;
        break;
    }
    field_->y = 0;
    clip->addChild(field_);
}

VersionTextMC::VersionTextMC(const services::Language& language, const std::string& platformName)
    : TextMC(language, {}, 200, 12) {
    // The base constructor has already drawn with the default alignment, so the new text and
    // alignment need a second drawing.
    txt = platformName + " version " + core::VersionClass::getNumber();
    uitlijnen = "left";
    toggleText();
}

} // namespace ui
