#include "TxtHandler.h"

#include "Language.h"
#include "platform/Trace.h"

#include <algorithm>
#include <array>
#include <string>

namespace services {

namespace {

// Languages whose letters the editor's fonts may lack: their text gets the language's
// own embedded font.
constexpr std::array<int, 11> kFontSwap{2, 18, 5, 21, 10, 12, 13, 14, 19, 17, 6};

std::string withLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    constexpr std::string_view kBreak = "<BR>";
    std::size_t start = 0;
    for (std::size_t at = text.find(kBreak); at != std::string_view::npos;
         at = text.find(kBreak, start)) {
        out.append(text.substr(start, at - start));
        out += '\n';
        start = at + kBreak.size();
    }
    out.append(text.substr(start));
    return out;
}

// The line spacing of a text that had to shrink: kShrunkLeading, but never so tight that
// a line comes closer to the next than the text's size, where the letters of two lines
// would run into each other (at small sizes -5 would).
double shrunkLeading(const platform::TextField& format) {
    platform::FontMetrics* metrics = platform::fontMetrics();
    if (!metrics) return TxtHandler::kShrunkLeading;
    const double lineHeight = metrics->lineHeight(format.font, format.size, format.bold);
    return std::clamp(format.size - lineHeight, TxtHandler::kShrunkLeading, 0.0);
}

} // namespace

void TxtHandler::fitTxt(const Language& translation, platform::Clip& field, std::string_view text) {
    platform::TextField* format = field.textField();
    if (!format) {
        platform::trace("fitTxt: " + field.name + " has no text field");
        return;
    }
    if (!text.empty()) format->setText(withLineBreaks(text));

    int language = translation.languageNum();
    if (std::find(kFontSwap.begin(), kFontSwap.end(), language) != kFontSwap.end())
        format->font = translation.getFont();

    while (!fits(*format) && format->size - 1 >= kSmallestSize) {
        format->size -= 1;
        format->leading = shrunkLeading(*format);
    }
    if (!fits(*format))
        platform::trace("fitTxt: the text of " + field.name + " does not fit even at size " +
                        std::to_string(static_cast<int>(format->size)));

    bool chinese = language == kChineseSimplified || language == kChineseTraditional;
    if ((chinese || language == kJapanese) && !format->placed) {
        format->placed = true;
        if (language == kJapanese) field.y += format->height * field.scaleY / 10;
    }
}

bool TxtHandler::fits(const platform::TextField& field) {
    // A word-wrapped field breaks its lines at its own width, so they may end anywhere up
    // to it: only a line that still runs over it (a word too long to break) is too wide.
    // Held to the margin, such a text would shrink all the way whenever a line happened
    // to end inside the margin.
    double availableWidth = std::max(0.0, field.width - (field.wordWrap ? 0 : kMargin));
    double availableHeight = std::max(0.0, field.height - kMargin);
    return field.textWidth() <= availableWidth && field.textHeight() <= availableHeight;
}

} // namespace services
