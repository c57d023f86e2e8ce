#pragma once

#include "platform/Clip.h"

#include <string_view>
#include <vector>

namespace services {

class Language;

// Puts translated texts into text fields that were sized for English. Holds no state of
// its own (a field placed once is marked on the field); it works with the current
// language of the translation service it is given.
class TxtHandler {
public:
    // The text never shrinks below this size; a text that does not fit even then is
    // shown at this size and runs over its box (with a trace line).
    static constexpr double kSmallestSize = 6;
    // The text must fit the field's box less this much in width (unless the field wraps
    // its lines at its width) and in height.
    static constexpr double kMargin = 4;
    // The line spacing of a text that had to shrink, as long as it keeps the lines at
    // least the text's size apart; tighter than that it is as tight as that.
    static constexpr double kShrunkLeading = -5;

    // Fits the text of the clip's text field to its box: a non-empty `text` (with "<BR>"
    // for line breaks) becomes the field's text first; an empty one keeps the text it
    // has. Swaps in the language's own font where the field's font lacks its letters,
    // lowers the size one point at a time until the text fits, and in Japanese moves
    // the field down a tenth of its height, once per field.
    static void fitTxt(const Language& language, platform::Clip& field, std::string_view text = {});

    // True when the laid-out text of the field lies inside its box less the margin; a
    // word-wrapped field's lines may reach its full width.
    static bool fits(const platform::TextField& field);

    TxtHandler() = delete;
};

} // namespace services
