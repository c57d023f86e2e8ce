/*
 * Scans a text once from left to right, counts the tags, entities and placeholders in it and
 * collects faults as messages, then compares the counts of two such scans. The helpers at the top
 * only recognise a token at a position and say where it ends; the class does the counting and
 * keeps the open tags. A fault does not stop the scan. The comparison looks at counts alone, so a
 * translation may put its tokens in another order.
 */
#include "Markup.h"

#include <cctype>
#include <optional>
#include <set>

namespace translation_check {

namespace {

// The cast matters: bytes of UTF-8 text above 127 can be negative as char, and passing those to
// the cctype functions is undefined.
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool isWordChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}

// The named entities a text field decodes.
const std::set<std::string, std::less<>> kEntities{"amp", "lt", "gt", "quot", "apos"};

struct Tag {
    std::string name; // lower case
    bool closing = false;
    std::size_t end = 0;
};

// A tag as text fields read one: '<', an optional '/', a name, then '>' or attributes
// up to '>'. Anything else starting with '<' is shown as typed.
std::optional<Tag> readTag(std::string_view s, std::size_t pos) {
    Tag tag;
    std::size_t i = pos + 1;
    if (i < s.size() && s[i] == '/') tag.closing = true, ++i;
    // A letter must follow, so "<3" and "< b" are not tags.
    if (i >= s.size() || !isLetter(s[i])) return std::nullopt;
    while (i < s.size() && (isWordChar(s[i]) || s[i] == '-' || s[i] == ':'))
        tag.name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++]))));
    // Another '<' before the '>' means the first one opened nothing: in "<b <u>" it is refused
    // here, and the scan later finds "<u>" by itself.
    std::size_t close = s.find_first_of("<>", i);
    if (close == std::string_view::npos || s[close] == '<') return std::nullopt;
    // The name has to end at a space, a '/' or the '>'. "<br/>" passes with the name "br", while
    // "<a.b>" stops at the '.' and is no tag.
    if (i < close && s[i] != '/' && !std::isspace(static_cast<unsigned char>(s[i])))
        return std::nullopt;
    tag.end = close + 1;
    return tag;
}

// "{name}" or "{0}": a placeholder that code fills in; the length past it, or 0.
std::size_t bracePlaceholder(std::string_view s, std::size_t pos) {
    std::size_t i = pos + 1;
    while (i < s.size() && isWordChar(s[i]))
        ++i;
    // For "{0}" at position 0, i stops at 2 on the '}' and the length is 3. "{}" has no name and
    // gives 0.
    return i > pos + 1 && i < s.size() && s[i] == '}' ? i + 1 - pos : 0;
}

// "%s", "%d", "%1$s": a printf-style placeholder; the length past it, or 0. A number
// alone is none: Turkish writes "%50" for fifty percent.
std::size_t percentPlaceholder(std::string_view s, std::size_t pos) {
    std::size_t i = pos + 1;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    // Digits count only as an argument number closed by '$'. "%1$s" goes on to the 's' and gives
    // 4; "%50" has no '$' and gives 0.
    if (i > pos + 1) {
        if (i >= s.size() || s[i] != '$') return 0;
        ++i;
    }
    constexpr std::string_view kTypes = "sdif@";
    return i < s.size() && kTypes.find(s[i]) != std::string_view::npos ? i + 1 - pos : 0;
}

class Reader {
public:
    Markup read(std::string_view s) {
        // Each handler returns the position after what it took, or pos + 1 when it recognised
        // nothing. The loop therefore moves on every time, and the characters after a rejected
        // '<', '&', '{' or '%' are still scanned.
        for (std::size_t pos = 0; pos < s.size();) {
            switch (s[pos]) {
            case '<':
                pos = tag(s, pos);
                break;
            case '&':
                pos = entity(s, pos);
                break;
            case '{':
                pos = placeholder(s, pos, bracePlaceholder(s, pos));
                break;
            case '%':
                pos = placeholder(s, pos, percentPlaceholder(s, pos));
                break;
            default:
                ++pos;
            }
        }
        // One message per tag name, however many of that name are still open.
        for (const auto& [name, depth] : open_)
            if (depth > 0) out_.faults.push_back("<" + name + "> is never closed");
        // Moves the result out, so one object reads one text; readMarkup makes a new one for each
        // call.
        return std::move(out_);
    }

private:
    std::size_t tag(std::string_view s, std::size_t pos) {
        std::optional<Tag> tag = readTag(s, pos);
        if (!tag) return pos + 1; // shown as typed
        if (tag->name == "br") {
            ++out_.tokens["<br>"];
        } else if (tag->name == "b" || tag->name == "u") {
            // Built from the lower-case name, so "<B>" and a <b> with attributes both count as
            // "<b>".
            ++out_.tokens[(tag->closing ? "</" : "<") + tag->name + ">"];
            // Depth is kept per name, and nesting between names is not checked: "<b><u></b></u>"
            // has no fault. A closing tag at depth 0 leaves it at 0, so it cannot cancel a tag
            // opened later.
            int& depth = open_[tag->name];
            if (!tag->closing)
                ++depth;
            else if (depth == 0)
                out_.faults.push_back("</" + tag->name + "> closes nothing");
            else
                --depth;
        } else {
            // An unknown tag is counted exactly as written, case and attributes included.
            std::string written(s.substr(pos, tag->end - pos));
            ++out_.tokens[written];
            out_.faults.push_back(written + " is no markup a text field knows: it is dropped");
        }
        return tag->end;
    }

    std::size_t entity(std::string_view s, std::size_t pos) {
        std::size_t semi = s.find(';', pos + 1);
        std::size_t i = pos + 1;
        while (i < s.size() && (isWordChar(s[i]) || s[i] == '#'))
            ++i;
        // The run of name characters must end right at the next ';'. For "&amp;" at position 0
        // both are 4; for "A & B;" the run is empty. This also guarantees that name[0] below
        // exists.
        if (semi != i || i == pos + 1) return pos + 1; // a lone '&' is shown as it is
        std::string_view name = s.substr(pos + 1, semi - pos - 1);
        std::string written(s.substr(pos, semi + 1 - pos));
        ++out_.tokens[written];
        // Names are compared with their case, so "&AMP;" is a fault. It is still counted as a
        // token.
        if (name[0] != '#' && !kEntities.contains(name))
            out_.faults.push_back(written +
                                  " is no entity a text field knows: it is shown as typed");
        return semi + 1;
    }

    std::size_t placeholder(std::string_view s, std::size_t pos, std::size_t length) {
        if (length == 0) return pos + 1;
        ++out_.tokens[std::string(s.substr(pos, length))];
        return pos + length;
    }

    Markup out_;
    std::map<std::string, int> open_;
};

std::string times(int count) {
    return count == 1 ? "once" : std::to_string(count) + " times";
}

} // namespace

Markup readMarkup(std::string_view text) {
    return Reader().read(text);
}

std::string markupDifference(const Markup& english, const Markup& translation) {
    // The union of both sides, so a token that only one text has is compared too. The set also
    // puts the message in a fixed order.
    std::set<std::string> tokens;
    for (const auto& [token, count] : english.tokens)
        tokens.insert(token);
    for (const auto& [token, count] : translation.tokens)
        tokens.insert(token);
    std::string out;
    for (const std::string& token : tokens) {
        auto countIn = [&token](const Markup& m) {
            auto it = m.tokens.find(token);
            return it == m.tokens.end() ? 0 : it->second;
        };
        const int inEnglish = countIn(english), here = countIn(translation);
        if (inEnglish == here) continue;
        if (!out.empty()) out += ", ";
        // With two <br> in English and one here this gives "<br> once where English has 2 times";
        // a token absent here reads "missing".
        out += token + " " + (here == 0 ? "missing" : times(here)) + " where English has " +
               (inEnglish == 0 ? "none" : times(inEnglish));
    }
    return out;
}

} // namespace translation_check
