/*
 * Checks how marked-up text becomes lines and styled runs, and where these are placed. Font
 * metrics with fixed widths make each expected number something that can be worked out by hand.
 * Most tests set up a TextField as the format, pass markup through lay() to the layout function,
 * and turn the result back into plain strings or read its measures. Two tests feed in random input
 * from fixed seeds and check rules instead of exact results. The tests on missing fonts and
 * metrics also use the shared trace, which they clear first and whose echo they switch back on at
 * the end.
 */
#include "platform/TextField.h"
#include "platform/TextMarkup.h"
#include "platform/Trace.h"
#include "support/FixedFontMetrics.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace platform;
using testing_support::FixedFontMetrics;

namespace {

// Size 10 with the fixed metrics: 5 per regular code point, 6 per bold one,
// lines 12 high with the baseline 9 down.
struct TextLayoutTest : ::testing::Test {
    FixedFontMetrics metrics;
    // Only carries the settings: the text comes from the markup given to lay(), never from this
    // field.
    TextField format;

    void SetUp() override {
        format.size = 10;
        // Room for eight regular characters, unless a test sets another width.
        format.width = 40;
    }

    // Reads the format as it stands at the call, so a test must set wrapping, width and alignment
    // before it.
    TextLayout lay(std::string_view markup) { return layoutText(markup, format, metrics); }
};

// Joins the runs of a line and drops their styles, so a change of style inside a word does not
// show in the comparison.
std::string lineText(const TextLine& line) {
    std::string text;
    for (const auto& run : line.runs)
        text += run.text;
    return text;
}

std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const auto& line : layout.lines)
        texts.push_back(lineText(line));
    return texts;
}

// Decodes one code point and looks whether bytes remain. A single ideograph takes three bytes, pos
// becomes 3 and the answer is no. The width checks need this, because a lone character gets a line
// even when the box is narrower than it.
bool severalCodePoints(std::string_view text) {
    std::size_t pos = 0;
    if (!text.empty()) utf8::decode(text, pos);
    return pos < text.size();
}

struct WrapCase {
    const char* markup;
    double width;
    std::vector<std::string> lines;
};

// At 5 per character "aaa bbb" is 35 wide: it fits a box of 40 or 35 but not one of 34. An
// ideograph is 5 wide too and may be parted from its neighbour without a space, so a box of 20
// takes four of them.
TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWhatDoesNotFit) {
    const WrapCase cases[] = {
        {"aaa bbb ccc", 40, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 35, {"aaa bbb", "ccc"}}, // exactly as wide as the box
        {"aaa bbb ccc", 34, {"aaa", "bbb", "ccc"}},
        {"aaa   bbb", 20, {"aaa", "bbb"}}, // spaces at the break go
        {"abcd ", 20, {"abcd"}},
        {"ab ", 20, {"ab "}},          // spaces at the end stay while they fit
        {"  ab cd", 100, {"  ab cd"}}, // leading spaces stay
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"hi abcdefghij", 20, {"hi", "abcd", "efgh", "ij"}},
        {"abcdefghij xy", 20, {"abcd", "efgh", "ij", "xy"}},
        {"abc", 3, {"a", "b", "c"}}, // narrower than one character
        {"\u6F22\u5B57\u6F22\u5B57\u6F22\u5B57", 20, {"\u6F22\u5B57\u6F22\u5B57", "\u6F22\u5B57"}},
        // a full stop does not start a line: it goes down with the character before it
        {"\u6F22\u5B57\u6F22\u3002\u6F22\u5B57",
         15,
         {"\u6F22\u5B57", "\u6F22\u3002\u6F22", "\u5B57"}},
        {"\u300C\u6F22\u5B57\u300D", 10, {"\u300C\u6F22", "\u5B57\u300D"}},
        {"\u3072\u3089\u304C\u306A", 10, {"\u3072\u3089", "\u304C\u306A"}},
        {"\uD55C\uAD6D\uC5B4", 10, {"\uD55C\uAD6D", "\uC5B4"}},
        {"ab\u6F22\u5B57", 15, {"ab\u6F22", "\u5B57"}},
        // combining marks stay with their letter (two code points, 10 wide each)
        {"e\u0301e\u0301e\u0301", 15, {"e\u0301", "e\u0301", "e\u0301"}},
        {"\u304B\u304B\u3099\u304B", 10, {"\u304B", "\u304B\u3099", "\u304B"}},
        {"one<br>two three", 40, {"one", "two", "three"}},
        {"a<br><br>b", 40, {"a", "", "b"}},
    };
    format.wordWrap = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        format.width = c.width;
        TextLayout layout = lay(c.markup);
        EXPECT_EQ(lineTexts(layout), c.lines);
        for (const auto& line : layout.lines) {
            // A line of one code point may stick out, as "abc" in a box of 3 shows; every longer
            // line has to fit.
            if (severalCodePoints(lineText(line))) {
                EXPECT_LE(line.width, c.width);
            }
        }
    }
}

// Eleven characters make 55 in a box of 10, and nothing is broken. The newline character ends a
// line just as a br tag does elsewhere.
TEST_F(TextLayoutTest, WithoutWrapOnlyBreaksCountAndLinesMayOverflow) {
    format.width = 10;
    TextLayout layout = lay("aaa bbb ccc\ndd");
    EXPECT_EQ(lineTexts(layout), (std::vector<std::string>{"aaa bbb ccc", "dd"}));
    EXPECT_DOUBLE_EQ(layout.width, 55);
}

// Both kinds of break turn into a space, which is measured like any character: five characters
// make 25.
TEST_F(TextLayoutTest, SingleLineFieldJoinsLinesWithSpaces) {
    format.multiline = false;
    TextLayout layout = lay("a<br>b\nc");
    EXPECT_EQ(lineTexts(layout), (std::vector<std::string>{"a b c"}));
    EXPECT_DOUBLE_EQ(layout.width, 25);
}

// The bold "ab" is 12 wide and the underlined "cd" 10, together 22. A box of 40 leaves 18 over, so
// the line starts at 0, 9 or 18. The second run follows 12 further on, whatever the alignment.
TEST_F(TextLayoutTest, RunsFollowStylesAndAlignment) {
    struct Case {
        TextAlign align;
        double firstX;
    };
    for (auto [align, firstX] :
         {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 9}, Case{TextAlign::Right, 18}}) {
        format.align = align;
        TextLayout layout = lay("<b>ab</b><u>cd</u>");
        ASSERT_EQ(layout.lines.size(), 1u);
        const TextLine& line = layout.lines[0];
        ASSERT_EQ(line.runs.size(), 2u);
        EXPECT_EQ(line.runs[0].text, "ab");
        EXPECT_EQ(line.runs[0].style, (TextStyle{true, false}));
        EXPECT_DOUBLE_EQ(line.runs[0].width, 12);
        EXPECT_DOUBLE_EQ(line.runs[0].x, firstX);
        EXPECT_EQ(line.runs[1].style, (TextStyle{false, true}));
        EXPECT_DOUBLE_EQ(line.runs[1].x, firstX + 12);
        EXPECT_DOUBLE_EQ(line.width, 22);
    }
}

// The first line is 35 wide and starts at (40 - 35) / 2 = 2.5; "ccc" is 15 wide and starts at
// 12.5. The layout's width is that of its widest line, not of the box.
TEST_F(TextLayoutTest, EachWrappedLineIsAlignedOnItsOwn) {
    format.wordWrap = true;
    format.align = TextAlign::Center;
    TextLayout layout = lay("aaa bbb ccc");
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.lines[0].runs[0].x, 2.5);
    EXPECT_DOUBLE_EQ(layout.lines[1].runs[0].x, 12.5);
    EXPECT_DOUBLE_EQ(layout.width, 35);
}

// A change of style is no place to break. "abcd" takes 12 + 10 = 22 of the 25, and " ef" would
// need 15 more.
TEST_F(TextLayoutTest, AWordMayChangeStyleAndWrapsAsOne) {
    format.wordWrap = true;
    format.width = 25;
    TextLayout layout = lay("<b>ab</b>cd ef");
    EXPECT_EQ(lineTexts(layout), (std::vector<std::string>{"abcd", "ef"}));
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_DOUBLE_EQ(layout.lines[0].width, 22);
}

// Each line starts 12 + 3 = 15 below the one before, and the empty middle line is as high as the
// others. Leading counts between lines and not after the last: 3 * 12 + 2 * 3 = 42.
TEST_F(TextLayoutTest, LinesStackWithLeading) {
    format.leading = 3;
    TextLayout layout = lay("a<br><br>b");
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(layout.lines[0].y, 0);
    EXPECT_DOUBLE_EQ(layout.lines[1].y, 15);
    EXPECT_DOUBLE_EQ(layout.lines[2].y, 30);
    for (const auto& line : layout.lines) {
        EXPECT_DOUBLE_EQ(line.height, 12);
        EXPECT_DOUBLE_EQ(line.ascent, 9);
    }
    EXPECT_DOUBLE_EQ(layout.height, 42);
}

// Tags with no characters between them make no line at all, unlike two br tags in a row, which
// leave an empty line.
TEST_F(TextLayoutTest, EmptyTextHasNoLinesAndNoSize) {
    for (const char* markup : {"", "<b></b>", "<font size='3'></font>"}) {
        SCOPED_TRACE(markup);
        TextLayout layout = lay(markup);
        EXPECT_TRUE(layout.lines.empty());
        EXPECT_EQ(layout.width, 0);
        EXPECT_EQ(layout.height, 0);
    }
}

// Text without a usable font is kept but has no width, so even with wrapping on it never overflows
// and stays on one line.
TEST_F(TextLayoutTest, UnknownFontMeasuresNothingAndIsTracedOnce) {
    // The message is expected here, so it is kept out of the test output. The setting is shared by
    // the whole program and is put back at the end.
    setTraceEcho(false);
    clearTrace();
    format.font = "font-nobody-ships";
    format.wordWrap = true;
    TextLayout first = lay("some words here");
    TextLayout second = lay("more words");
    EXPECT_EQ(first.width, 0);
    EXPECT_EQ(first.height, 0);
    EXPECT_EQ(lineTexts(first), (std::vector<std::string>{"some words here"}));
    // Two layouts ran with this font, yet the message may stand in the trace only once.
    EXPECT_EQ(std::count(traceLines().begin(), traceLines().end(), "no font font-nobody-ships"), 1);
    setTraceEcho(true);
}

// Without metrics there is nothing to measure with: no font is reported missing.
TEST(TextWithoutMetrics, MeasuresNothingAndReportsNoFont) {
    setTraceEcho(false);
    clearTrace();
    // The field below measures through the installed metrics instead of being handed some, so
    // installing null leaves it with none.
    testing_support::ScopedFontMetrics none(nullptr);
    TextField field;
    field.setText("abc");
    EXPECT_EQ(field.textWidth(), 0);
    EXPECT_TRUE(traceLines().empty());
    setTraceEcho(true);
}

TEST_F(TextLayoutTest, ZeroOrOddSizesMeasureNothing) {
    // NaN is in the list because it compares false with everything: a test for size <= 0 alone
    // would let it through.
    for (double size : {0.0, -4.0, std::nan("")}) {
        format.size = size;
        TextLayout layout = lay("abc");
        EXPECT_EQ(layout.width, 0);
        EXPECT_EQ(layout.height, 0);
    }
}

// Wrapping random words at random widths drops nothing but spaces and keeps every
// line inside the box unless it holds a single character.
TEST_F(TextLayoutTest, WrappingKeepsAllTextInsideTheBox) {
    // The mix covers the awkward cases: styled words, one that changes style halfway, runs of
    // spaces, breaks, a full stop that may not start a line, and a word of 55 that is too long for
    // most of the boxes.
    const std::vector<std::string> words = {"a",  "bb",     "ccc",        "<b>dd</b>", "<u>e</u>e",
                                            " ",  "   ",    "<br>",       "\u6F22",    "\u3002",
                                            "ff", "gggggg", "hhhhhhhhhhh"};
    // A fixed seed makes a failure come back on the next run with the same standard library.
    std::mt19937 rng(99);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    // Zero is included, so some rounds have a box in which no character fits.
    std::uniform_int_distribution<int> width(0, 60);
    format.wordWrap = true;
    // Wrapping may drop spaces and adds its own line ends, so both are removed from the two sides
    // before comparing. The string is taken by value because it is cut up here.
    auto withoutSpaces = [](std::string s) {
        std::erase(s, ' ');
        std::erase(s, '\n');
        return s;
    };
    for (int round = 0; round < 500; ++round) {
        std::string markup;
        for (int n = 0; n < 12; ++n)
            markup += words[pick(rng)];
        format.width = width(rng);
        SCOPED_TRACE(markup + " at width " + std::to_string(format.width));
        TextLayout layout = lay(markup);
        std::string laidOut;
        for (const auto& line : layout.lines) {
            laidOut += lineText(line);
            if (severalCodePoints(lineText(line))) {
                EXPECT_LE(line.width, format.width);
            }
        }
        // The expected text comes from the markup parser itself, so tags are gone on both sides
        // and only wrapping can make a difference.
        EXPECT_EQ(withoutSpaces(laidOut), withoutSpaces(joinLines(parseMarkup(markup))));
    }
}

// Random bytes bring broken UTF-8, stray tag characters and zero bytes. Nothing is known about the
// right result, so getting through with a height that is not negative is all that is asked.
TEST_F(TextLayoutTest, SurvivesRandomBytes) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> anyByte(0, 255);
    format.wordWrap = true;
    format.width = 17;
    for (int round = 0; round < 500; ++round) {
        std::string input;
        for (int n = 0; n < 60; ++n)
            input.push_back(static_cast<char>(anyByte(rng)));
        TextLayout layout = lay(input);
        EXPECT_GE(layout.height, 0);
    }
}

} // namespace
