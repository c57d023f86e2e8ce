/*
 * Checks the parser that turns markup into lines of styled spans. One table compares whole results
 * for tags, breaks, entities and broken input; smaller tests cover the base bold and single-line
 * options and the plain text a field offers. The last test feeds random bytes and checks what must
 * be true of any result, such as valid UTF-8 and no two neighbouring spans with the same style.
 */
#include "platform/TextField.h"
#include "platform/TextMarkup.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace platform {
// Stands in the namespace of StyledSpan because GoogleTest finds it by argument-dependent lookup;
// failed comparisons then show text and style instead of raw bytes.
void PrintTo(const StyledSpan& span, std::ostream* os) {
    *os << '"' << span.text << '"' << (span.style.bold ? " bold" : "")
        << (span.style.underline ? " underline" : "");
}
} // namespace platform

using namespace platform;

namespace {

// Short names keep the table below readable. The braces hold bold first, then underline.
const TextStyle P{};
const TextStyle B{true, false};
const TextStyle U{false, true};
const TextStyle BU{true, true};

struct MarkupCase {
    const char* markup;
    std::vector<MarkupLine> lines;
};

TEST(TextMarkup, ParsesStylesBreaksAndEntities) {
    // The closing tag without an opening one matters: if "</b>" took the bold depth to -1, the
    // later "<b>" would only bring it back to 0 and y would come out plain.
    const MarkupCase cases[] = {
        {"plain", {{{"plain", P}}}},
        {"<b>bold</b> normal", {{{"bold", B}, {" normal", P}}}},
        {"<B>x</B><U>y</u>", {{{"x", B}, {"y", U}}}},
        // overlapping tags keep a depth each
        {"<b><u>x</b>y</u>z", {{{"x", BU}, {"y", U}, {"z", P}}}},
        {"<b><b>x</b>y</b>z", {{{"xy", B}, {"z", P}}}},
        {"</b>x<b>y", {{{"x", P}, {"y", B}}}},
        {"a<br>b<br/>c<BR>d<br />e\nf</br>g",
         {{{"a", P}}, {{"b", P}}, {{"c", P}}, {{"d", P}}, {{"e", P}}, {{"f", P}}, {{"g", P}}}},
        {"a\r\nb\rc", {{{"a", P}}, {{"b", P}}, {{"c", P}}}},
        {"<b>a<br>b</b>", {{{"a", B}}, {{"b", B}}}},
        {"a<br><br>", {{{"a", P}}, {}, {}}},
        {"", {{}}},
        // other tags vanish, their text stays
        {"<font color=\"#ff0000\">red</font> <i>it</i>", {{{"red it", P}}}},
        {"<a href='x>y'>link</a>", {{{"link", P}}}},
        {"&amp;&lt;&gt;&quot;&apos;", {{{"&<>\"'", P}}}},
        {"&lt;b&gt;not bold", {{{"<b>not bold", P}}}},
        {"&#65;&#x263A;", {{{"A\u263A", P}}}},
        // anything that is not a tag or a known entity is literal
        {"a < b", {{{"a < b", P}}}},
        {"x<y", {{{"x<y", P}}}},
        {"1 <2> 3", {{{"1 <2> 3", P}}}},
        {"<b", {{{"<b", P}}}},
        {"<b <u>x", {{{"<b ", P}, {"x", U}}}},
        {"& &amp &a b; &;", {{{"& &amp &a b; &;", P}}}},
        // a reference the parser left unexpanded is never shown as raw text
        {"&unknown; &nbsp;x &#xZZ; &#0; &#xD800; &#1114112;",
         {{{"\uFFFD \uFFFDx \uFFFD \uFFFD \uFFFD \uFFFD", P}}}},
        {"tab\there\x01", {{{"tab here", P}}}},
        {"bad \xff byte", {{{"bad \uFFFD byte", P}}}},
        {"\xe6\xbc\xa2\xe5\xad\x97", {{{"\u6F22\u5B57", P}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        // Spans must match as well as text: "<b><b>x</b>y</b>" has to give one span "xy", not two
        // bold ones side by side.
        EXPECT_EQ(parseMarkup(c.markup), c.lines);
    }
}

TEST(TextMarkup, BaseBoldAppliesToAllText) {
    // The base lies under the tags, so closing "<b>" falls back to bold rather than plain, and x
    // and y merge into one span.
    EXPECT_EQ(parseMarkup("x<b>y</b><u>z</u>", true),
              (std::vector<MarkupLine>{{{"xy", B}, {"z", BU}}}));
}

TEST(TextMarkup, SingleLineTurnsBreaksIntoSpaces) {
    // A break takes the style in force where it stands: the first two become plain spaces, the
    // third an underlined one inside "c d".
    EXPECT_EQ(parseMarkup("a<br>b\n<u>c\nd</u>", false, false),
              (std::vector<MarkupLine>{{{"a b ", P}, {"c d", U}}}));
}

TEST(TextMarkup, PlainTextDropsMarkup) {
    TextField field;
    field.setText("<b>Hi</b><br>there &amp; <u>you</u>\n!");
    EXPECT_EQ(field.plainText(), "Hi\nthere & you\n!");
    // The source text stays as it was set; only plainText resolves tags and entities.
    EXPECT_EQ(field.text(), "<b>Hi</b><br>there &amp; <u>you</u>\n!");
}

bool validUtf8(std::string_view s) {
    // decode moves pos forward itself, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < s.size();)
        if (utf8::decode(s, pos) == utf8::kInvalid) return false;
    return true;
}

bool withoutMarkup(std::string_view s) {
    for (char ch : s) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below 0x20.
        auto c = static_cast<unsigned char>(ch);
        if (c == '<' || c == '&' || c == '\r' || c == 0x7F || (c < 0x20 && c != '\n')) return false;
    }
    return true;
}

// Random bytes, heavy on markup characters: the parser must keep its promises.
TEST(TextMarkup, SurvivesRandomBytes) {
    const std::string alphabet = "<>/&;#xbBuUrR \n\r\t\"'=a1\x80\xc3\xe6\xff";
    std::mt19937 rng(1234);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> anyByte(0, 255);
    // Every third round draws from all byte values. The others use the alphabet, where tags,
    // entities and cut-off UTF-8 sequences turn up far more often.
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        for (int n = length(rng); n > 0; --n)
            input.push_back(round % 3 == 0 ? static_cast<char>(anyByte(rng)) : alphabet[pick(rng)]);
        // PrintToString escapes unprintable bytes, so a failing input can be read in the log.
        SCOPED_TRACE(testing::PrintToString(input));
        auto lines = parseMarkup(input);
        // Even empty input gives one line, which then has no spans.
        ASSERT_FALSE(lines.empty());
        for (const auto& line : lines) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                EXPECT_FALSE(line[i].text.empty());
                EXPECT_EQ(line[i].text.find_first_of("\n\r\t"), std::string::npos);
                EXPECT_TRUE(validUtf8(line[i].text));
                if (i > 0) {
                    EXPECT_NE(line[i].style, line[i - 1].style);
                }
            }
        }
        // Text without markup or control characters comes through unchanged.
        if (withoutMarkup(input) && validUtf8(input)) {
            // Newlines are allowed in such input because joinLines puts back the ones the parser
            // split at.
            EXPECT_EQ(joinLines(lines), input);
        }
    }
}

} // namespace
