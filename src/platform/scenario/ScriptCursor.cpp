/*
 * Reads one script line by looking first and consuming second: scan() works out the next token
 * without moving, and the readers advance pos_ only once that token suits them. The error text
 * doubles as the failed state, so after a first problem pos_ stays where the trouble was found.
 * Numbers go through one strict converter that must use up the whole word. A line is read with the
 * typed readers in order, then closed with finish(), or with rest() when its tail is raw.
 */
#include "ScriptCursor.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace platform::scenario {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipSpaces(std::string_view line, std::size_t pos) {
    while (pos < line.size() && isSpace(line[pos]))
        ++pos;
    return pos;
}

// Succeeds only when the conversion ends exactly at the end of the text: "12abc" fails, and so
// does "1.5" for an int, because reading stops at the point. `out` may already hold a partial
// result when this returns false, so callers must drop it.
template <class T> bool parseWhole(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
    // An older libc++ (the browser build's) reads no floating-point numbers with
    // from_chars: strtod, kept to what from_chars accepts (no sign +, space, hex, inf).
    if constexpr (std::is_floating_point_v<T>) {
        if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos ||
            text.front() == '+')
            return false;
        char* end = nullptr;
        // strtod reports overflow through errno but does not reset it, so a stale ERANGE would
        // reject a good number.
        errno = 0;
        double value = std::strtod(first, &end);
        if (end != last || errno == ERANGE) return false;
        out = static_cast<T>(value);
        return true;
    } else
#endif
    {
        auto [end, ec] = std::from_chars(first, last, out);
        return ec == std::errc() && end == last;
    }
}

} // namespace

void Cursor::fail(std::string why) {
    // failed() tests this string, so an empty reason would not count as a failure.
    if (error_.empty()) error_ = std::move(why);
}

// Leaves pos_ alone; a caller that accepts the token sets pos_ to its `end`. A quote opens a
// string only as the first character, so ab"c is one bare word.
Cursor::Token Cursor::scan() const {
    Token t;
    std::size_t pos = skipSpaces(line_, pos_);
    if (pos >= line_.size()) {
        t.end = pos;
        return t;
    }
    t.present = true;
    if (line_[pos] != '"') {
        std::size_t start = pos;
        while (pos < line_.size() && !isSpace(line_[pos]))
            ++pos;
        t.text = std::string(line_.substr(start, pos - start));
        t.end = pos;
        return t;
    }
    t.quoted = true;
    // Stays false when the line runs out before a closing quote, which is how an unfinished string
    // is told from a finished one.
    t.closed = false;
    for (++pos; pos < line_.size(); ++pos) {
        char c = line_[pos];
        if (c == '"') {
            t.closed = true;
            // No space is needed after the quote: "a"b reads as two tokens, a and b.
            ++pos;
            break;
        }
        // A backslash before any other character is kept as it stands, so \t gives a backslash and
        // a t. An escaped quote is stepped over here and does not end the string.
        if (c == '\\' && pos + 1 < line_.size()) {
            char e = line_[pos + 1];
            if (e == '"' || e == '\\' || e == 'n') {
                t.text += e == 'n' ? '\n' : e;
                ++pos;
                continue;
            }
        }
        t.text += c;
    }
    t.end = pos;
    return t;
}

bool Cursor::atEnd() const {
    return !scan().present;
}

void Cursor::failFound(std::string_view what, const Token& found) {
    if (!found.present)
        fail("expected " + std::string(what) + " at the end of the line");
    else if (!found.closed)
        fail("the quoted string \"" + found.text + " has no closing quote");
    else
        fail("expected " + std::string(what) + ", found \"" + found.text + "\"");
}

Cursor::Token Cursor::take(std::string_view what) {
    if (failed()) return {};
    Token t = scan();
    if (!t.present || !t.closed) {
        failFound(what, t);
        return {};
    }
    pos_ = t.end;
    return t;
}

bool Cursor::accept(std::string_view word) {
    if (failed()) return false;
    Token t = scan();
    // A quoted string does not match, so a text spelled like a keyword is not taken for one.
    if (!t.present || t.quoted || t.text != word) return false;
    pos_ = t.end;
    return true;
}

void Cursor::expect(std::string_view word) {
    // accept() neither moves nor records anything on a mismatch, so the scan below sees the very
    // word that did not fit.
    if (failed() || accept(word)) return;
    failFound("\"" + std::string(word) + "\"", scan());
}

void Cursor::expected(std::string_view what) {
    if (!failed()) failFound(what, scan());
}

bool Cursor::nextIsNumber() const {
    Token t = scan();
    double ignored = 0;
    return t.present && !t.quoted && parseWhole(t.text, ignored);
}

std::string Cursor::word(std::string_view what) {
    if (failed()) return {};
    Token t = scan();
    // Only quoted tokens are turned away here; a missing word is reported by take().
    if (t.quoted) {
        failFound(what, t);
        return {};
    }
    return take(what).text;
}

std::string Cursor::text(std::string_view what) {
    return take(what).text;
}

double Cursor::number(std::string_view what) {
    if (failed()) return 0;
    Token t = scan();
    double value = 0;
    // from_chars also reads "inf" and "nan" as numbers, hence the separate check for a finite
    // value.
    if (!t.present || t.quoted || !parseWhole(t.text, value) || !std::isfinite(value)) {
        failFound(what, t);
        return 0;
    }
    pos_ = t.end;
    return value;
}

int Cursor::integer(std::string_view what) {
    if (failed()) return 0;
    Token t = scan();
    int value = 0;
    if (!t.present || t.quoted || !parseWhole(t.text, value)) {
        failFound(what, t);
        return 0;
    }
    pos_ = t.end;
    return value;
}

std::string Cursor::rest() {
    if (failed()) return {};
    std::size_t start = skipSpaces(line_, pos_);
    // Moving to the end makes a later finish() pass, whatever the raw text holds. Trailing spaces
    // are kept in the result.
    pos_ = line_.size();
    return std::string(line_.substr(start < line_.size() ? start : line_.size()));
}

void Cursor::finish() {
    if (failed()) return;
    Token t = scan();
    if (t.present) fail("unexpected \"" + t.text + "\" at the end of the line");
}

} // namespace platform::scenario
