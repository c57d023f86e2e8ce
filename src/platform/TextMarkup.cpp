/*
 * Turns a field's markup into lines of styled spans, and supplies the UTF-8 decoding and character
 * tests that line breaking works with. A parser used for one text walks it from left to right: at
 * '<' and '&' it tries to read a tag or a reference, and what is neither goes out as plain text.
 * Tags only move nesting depths, and text takes the style those depths give when it is emitted.
 * Decoded characters are not scanned again, so an escaped tag stays visible text.
 */
#include "TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {

// --- UTF-8 ---

namespace utf8 {

// Needs pos < s.size(), since the lead byte is read unchecked. Each call moves pos forward, by the
// whole sequence or by one byte when it returns kInvalid, so loops over a text end even on broken
// input. Example: E4 B8 AD starts with 4 from the lead, becomes 0x138, then 0x4E2D, and pos moves
// by 3.
char32_t decode(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. C0 AF would decode to 0x2F, below 0x80, and
    // is refused as an overlong form.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07u, minimum = 0x10000;
    } else {
        ++pos;
        return kInvalid;
    }
    // Must come before the loop below, which reads length - 1 more bytes; a sequence cut off by
    // the end of the text fails here.
    if (pos + length > s.size()) {
        ++pos;
        return kInvalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Skips the lead byte alone, so the byte that broke the sequence is decoded afresh: E4
            // 41 gives kInvalid and then 'A'.
            ++pos;
            return kInvalid;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += length;
    return cp;
}

// The inverse of decode for valid code points. It does not check cp, so callers replace kInvalid
// and keep surrogates out first. Example: 0xE9 is written as C3 A9.
void append(std::string& out, char32_t cp) {
    auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

} // namespace utf8

// --- character classes ---

namespace textclass {

// Characters that may be parted from their neighbours without a space. The ranges also hold
// punctuation and the marks U+3099 and U+309A, so splitAtoms looks at isCombining and the noBreak
// tests as well before it starts a new atom.
bool isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||   // radicals, CJK punctuation, kana, ideographs
           (cp >= 0xA960 && cp <= 0xA97F) ||   // hangul jamo extended
           (cp >= 0xAC00 && cp <= 0xD7FF) ||   // hangul syllables and jamo
           (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||   // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFFEF) ||   // halfwidth and fullwidth forms
           (cp >= 0x1B000 && cp <= 0x1B16F) || // kana supplement
           (cp >= 0x20000 && cp <= 0x3FFFF);   // ideograph extensions
}

// Characters that stay with the one before them when a line is broken, including variation
// selectors and the zero width joiner U+200D.
bool isCombining(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
           (cp >= 0x3099 && cp <= 0x309A) || cp == 0x200D || (cp >= 0xE0100 && cp <= 0xE01EF);
}

// Closing marks that must not start a line. In splitAtoms they join the atom before them unless
// that atom is spaces, so an ideograph followed by U+3002 moves to the next line as one piece.
bool noBreakBefore(char32_t cp) {
    static constexpr std::u32string_view closing =
        U".,;:!?)]}%\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u30FB\u30FC"
        U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
    return closing.find(cp) != std::u32string_view::npos;
}

// Opening marks that must not end a line: splitAtoms glues the next character to them unless it is
// a space.
bool noBreakAfter(char32_t cp) {
    static constexpr std::u32string_view opening =
        U"([{\u300C\u300E\u3010\u3014\u3008\u300A\uFF08\uFF3B\uFF5B";
    return opening.find(cp) != std::u32string_view::npos;
}

// Covers the C0 and C1 controls and DEL. Tab and newline are left out, but '\r' counts as a
// control.
bool isControl(char32_t cp) {
    return (cp < 0x20 && cp != '\t' && cp != '\n') || (cp >= 0x7F && cp <= 0x9F);
}

// Invisible format characters. U+200D is both here and in isCombining, so dropping everything this
// matches would also take the joiners out of joined sequences.
bool isFormat(char32_t cp) {
    return cp == 0x00AD || (cp >= 0x0600 && cp <= 0x0605) || cp == 0x061C || cp == 0x06DD ||
           cp == 0x070F || cp == 0x08E2 || cp == 0x180E || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF ||
           (cp >= 0xFFF9 && cp <= 0xFFFB) || cp == 0x110BD || cp == 0x110CD ||
           (cp >= 0x13430 && cp <= 0x1343F) || (cp >= 0x1BCA0 && cp <= 0x1BCA3) ||
           (cp >= 0x1D173 && cp <= 0x1D17A) || (cp >= 0xE0000 && cp <= 0xE007F);
}

} // namespace textclass

// --- markup ---

namespace {

struct Tag {
    std::string name; // lower case
    bool closing = false;
    std::size_t end = 0; // index just past '>'
};

bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiAlnum(char c) {
    return isAsciiAlpha(c) || (c >= '0' && c <= '9');
}

// A well-formed tag at `pos` ('<'): an optional '/', a name starting with a letter, then
// '>' or attributes up to '>'. Quoted attribute values may hold '>'; a '<' or the end of
// the text before the closing '>' means it is not a tag.
std::optional<Tag> readTag(std::string_view s, std::size_t pos) {
    Tag tag;
    std::size_t i = pos + 1;
    if (i < s.size() && s[i] == '/') tag.closing = true, ++i;
    if (i >= s.size() || !isAsciiAlpha(s[i])) return std::nullopt;
    while (i < s.size() && (isAsciiAlnum(s[i]) || s[i] == '-' || s[i] == ':'))
        tag.name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++]))));
    if (i >= s.size()) return std::nullopt;
    // The name must end at a delimiter, so a name running into '_' or '=' makes the whole thing
    // plain text. A '/' here is skipped by the loop below, which is how the self-closing form of
    // br reads as br.
    if (s[i] != '>' && s[i] != '/' && s[i] != ' ' && s[i] != '\t' && s[i] != '\n' && s[i] != '\r')
        return std::nullopt;
    // Holds the open quote character, or 0 outside quotes. Inside quotes '<' and '>' have no
    // effect, and a quote left open runs to the end of the text and yields no tag.
    char quote = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<') {
            return std::nullopt;
        } else if (c == '>') {
            tag.end = i + 1;
            return tag;
        }
    }
    return std::nullopt;
}

// A known entity at `pos` ('&'): its decoded code point and the index past ';'.
std::optional<std::pair<char32_t, std::size_t>> readEntity(std::string_view s, std::size_t pos) {
    constexpr std::size_t kLongest = 10; // "&#x10FFFF;"
    std::size_t semi = s.find(';', pos + 1);
    if (semi == std::string_view::npos || semi - pos > kLongest) return std::nullopt;
    std::string_view name = s.substr(pos + 1, semi - pos - 1);
    static constexpr std::pair<std::string_view, char32_t> named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    // Names match by exact case, unlike tag names: "&AMP;" is not known here and ends up as
    // U+FFFD.
    for (auto [n, cp] : named)
        if (name == n) return std::pair{cp, semi + 1};
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    char32_t cp = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        cp = cp * (hex ? 16u : 10u) + static_cast<char32_t>(d);
        // Checked after each digit, so cp is at most 0x10FFFF before the next multiplication and
        // cannot overflow 32 bits.
        if (cp > 0x10FFFF) return std::nullopt;
    }
    // Zero and surrogates are refused here; parse then finds the shape of a reference and shows
    // U+FFFD.
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return std::pair{cp, semi + 1};
}

// The end (past ';') of something shaped like an entity reference at `pos` ('&'): a
// name, or '#' and digits or letters. Such a reference that is not a known entity is
// shown as U+FFFD, never as its raw text.
std::optional<std::size_t> referenceShape(std::string_view s, std::size_t pos) {
    constexpr std::size_t kLongestName = 32;
    std::size_t i = pos + 1;
    const bool numeric = i < s.size() && s[i] == '#';
    if (numeric) ++i;
    const std::size_t first = i;
    if (!numeric && (i >= s.size() || !isAsciiAlpha(s[i]))) return std::nullopt;
    while (i < s.size() && isAsciiAlnum(s[i]) && i - first < kLongestName)
        ++i;
    // Without the ';' directly after the name it is ordinary text: the '&' in "AT&T" stays, while
    // "&nbsp;" matches and returns the index 6 past its start.
    if (i == first || i >= s.size() || s[i] != ';') return std::nullopt;
    return i + 1;
}

class MarkupParser {
public:
    MarkupParser(bool baseBold, bool multiline) : baseBold_(baseBold), multiline_(multiline) {
        // There is a last line from the start, which emit relies on. Empty markup therefore gives
        // one empty line, the case layoutText tests for to return an empty layout.
        lines_.emplace_back();
    }

    std::vector<MarkupLine> parse(std::string_view s) {
        std::size_t pos = 0;
        while (pos < s.size()) {
            char c = s[pos];
            if (c == '<') {
                if (auto tag = readTag(s, pos)) {
                    apply(*tag);
                    pos = tag->end;
                    continue;
                }
                emit("<");
                ++pos;
            } else if (c == '&') {
                if (auto entity = readEntity(s, pos)) {
                    emitCodePoint(entity->first);
                    pos = entity->second;
                    continue;
                }
                // Tried only after readEntity, because known entities have this shape too and
                // would be replaced.
                if (std::optional<std::size_t> end = referenceShape(s, pos)) {
                    emitCodePoint(utf8::kInvalid);
                    pos = *end;
                    continue;
                }
                emit("&");
                ++pos;
            } else if (c == '\n' || c == '\r') {
                lineBreak();
                // "\r\n" is one break, so it must be consumed as a pair; a lone '\r' or '\n'
                // counts as one too.
                pos += (c == '\r' && pos + 1 < s.size() && s[pos + 1] == '\n') ? 2 : 1;
            } else {
                std::size_t start = pos;
                char32_t cp = utf8::decode(s, pos);
                // Broken bytes and ASCII need the replacement and control handling of
                // emitCodePoint; other valid sequences are copied as they stand.
                if (cp == utf8::kInvalid || cp < 0x80)
                    emitCodePoint(cp);
                else
                    emit(s.substr(start, pos - start));
            }
        }
        return std::move(lines_);
    }

private:
    TextStyle style() const { return {baseBold_ || bold_ > 0, underline_ > 0}; }

    void apply(const Tag& tag) {
        // Depths let equal tags nest: after two opening b tags and one closing one the text is
        // still bold. A stray closing tag stops at 0 and cannot cancel a later opening one, nor
        // can it switch off the base bold.
        auto step = [&](int& depth) { depth = tag.closing ? std::max(0, depth - 1) : depth + 1; };
        if (tag.name == "br") {
            lineBreak();
        } else if (tag.name == "b") {
            step(bold_);
        } else if (tag.name == "u") {
            step(underline_);
        }
    }

    void lineBreak() {
        if (multiline_)
            lines_.emplace_back();
        else
            emit(" ");
    }

    // Also receives decoded entities, so "&#10;" breaks the line like a typed newline, "&#9;"
    // becomes a space and "&#13;" vanishes.
    void emitCodePoint(char32_t cp) {
        if (cp == '\t') cp = ' ';
        if (cp == '\n') return lineBreak();
        if (cp < 0x20 || cp == 0x7F) return;
        if (cp == utf8::kInvalid) cp = 0xFFFD;
        std::string bytes;
        utf8::append(bytes, cp);
        emit(bytes);
    }

    // Starts a span only when the style differs from the last one, so neighbouring spans in a line
    // differ in style and tags with no text between them leave no empty span.
    void emit(std::string_view bytes) {
        MarkupLine& line = lines_.back();
        TextStyle current = style();
        if (line.empty() || line.back().style != current) line.push_back({"", current});
        line.back().text.append(bytes);
    }

    bool baseBold_, multiline_;
    int bold_ = 0, underline_ = 0;
    std::vector<MarkupLine> lines_;
};

} // namespace

std::vector<MarkupLine> parseMarkup(std::string_view markup, bool baseBold, bool multiline) {
    return MarkupParser(baseBold, multiline).parse(markup);
}

// Puts '\n' between lines, not after the last: "a", an empty line and "b" give "a\n\nb".
std::string joinLines(const std::vector<MarkupLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.push_back('\n');
        for (const auto& span : lines[i])
            out += span.text;
    }
    return out;
}

} // namespace platform
