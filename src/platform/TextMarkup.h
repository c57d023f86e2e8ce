#pragma once

#include "TextField.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A piece of text in one style, without line breaks.
struct StyledSpan {
    std::string text; // valid UTF-8
    TextStyle style;
    bool operator==(const StyledSpan&) const = default;
};

using MarkupLine = std::vector<StyledSpan>;

// Parses text field markup into lines of styled spans (always at least one line).
// <b> and <u> nest and may overlap: each keeps a depth, a stray closing tag is ignored.
// <br>, <br/> and '\n' (also "\r\n" and a lone '\r') end a line; with `multiline` off they
// become a space instead. Other tags vanish and keep their text. A '<' that does not
// start a well-formed tag stays literal. The entities &amp; &lt; &gt; &quot; &apos; and
// character references are decoded; any other reference ("&nbsp;", "&#0;") becomes
// U+FFFD, and an '&' that starts no reference at all ("Tom & Jerry") stays literal.
// Tabs become spaces, other control characters are dropped and bytes that are not
// UTF-8 become U+FFFD, so the spans are always safe to hand to a font engine.
std::vector<MarkupLine> parseMarkup(std::string_view markup, bool baseBold = false,
                                    bool multiline = true);

// The text of parsed lines joined with '\n'.
std::string joinLines(const std::vector<MarkupLine>& lines);

namespace utf8 {

inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the code point at `pos` and advances `pos` past it. A malformed sequence
// (truncated, overlong, surrogate, above U+10FFFF) yields kInvalid and advances one byte.
char32_t decode(std::string_view s, std::size_t& pos);
void append(std::string& out, char32_t cp);

} // namespace utf8

// Character classes used for line breaking.
namespace textclass {

// Ideographs, kana, hangul, fullwidth forms and CJK punctuation: a line may break
// between any two of them.
bool isCjk(char32_t cp);
// Combining marks, joiners and variation selectors: never separated from the
// character before them.
bool isCombining(char32_t cp);
// Closing punctuation that must not start a line, opening punctuation that must not end one.
bool noBreakBefore(char32_t cp);
bool noBreakAfter(char32_t cp);
// C0 and C1 control characters and DEL, except tab and line feed (markup gives them a
// meaning).
bool isControl(char32_t cp);
// Format characters, invisible but acting on their neighbours: bidirectional embeddings,
// overrides and isolates, zero-width spaces and joiners, the byte order mark, the soft
// hyphen, line and paragraph separators, tags.
bool isFormat(char32_t cp);

} // namespace textclass

} // namespace platform
