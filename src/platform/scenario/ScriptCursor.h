#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::scenario {

// Reads the words of one script line from left to right: bare words end at a space,
// quoted strings ("...") know the escapes \" \\ and \n. Words are scanned only when
// read, so the raw rest of a line (a web answer's body) may hold anything.
//
// The first problem met is kept and every later read returns an empty value, so a
// parser reads a whole line straight through and looks at `failed()` once.
class Cursor {
public:
    explicit Cursor(std::string_view line) : line_(line) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Records why the line does not parse (the first reason wins).
    void fail(std::string why);

    bool atEnd() const;
    // Consumes the next word when it is this bare word.
    bool accept(std::string_view word);
    // Consumes the bare word `word`; anything else is an error.
    void expect(std::string_view word);
    // Records that `what` was expected in place of the next word.
    void expected(std::string_view what);
    bool nextIsNumber() const;

    // `what` names the expected value in the error message ("a number of seconds").
    std::string word(std::string_view what); // a bare word
    std::string text(std::string_view what); // a quoted string or a bare word
    double number(std::string_view what);    // fractions allowed
    int integer(std::string_view what);

    // The raw rest of the line past the spaces after the last word read.
    std::string rest();
    // Anything left on the line is an error.
    void finish();

private:
    struct Token {
        bool present = false; // false at the end of the line
        bool quoted = false;
        bool closed = true; // a quoted string found its closing quote
        std::string text;
        std::size_t end = 0; // offset just past the token
    };
    Token scan() const;
    // The next token, consumed; an error naming `what` when there is none or after a failure.
    Token take(std::string_view what);
    void failFound(std::string_view what, const Token& found);

    std::string_view line_;
    std::size_t pos_ = 0;
    std::string error_;
};

} // namespace platform::scenario
