#include "platform/Clip.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/TxtHandler.h"
#include "support/FixedFontMetrics.h"

#include <gtest/gtest.h>

using services::TxtHandler;

namespace {

// Every code point is half the size wide and a line is 1.2 sizes high, so a field of
// 100 by 30 (96 by 26 inside the margin) holds one line of 9 letters at size 20.
struct FitTextTest : ::testing::Test {
    testing_support::FixedFontMetrics metrics;
    testing_support::ScopedFontMetrics installed{&metrics};
    platform::ClipPtr field = platform::Clip::make("txt");
    platform::TextField& format = field->makeTextField();
    services::Language language_;
    services::Language& language() { return language_; }

    void SetUp() override {
        metrics.fonts = {"editor",      "Lettertype0",  "Lettertype1",
                         "Lettertype2", "Lettertype10", "Lettertype12"};
        format.font = "editor";
        format.size = 20;
        format.leading = 3;
        format.width = 100;
        format.height = 30;
        field->y = 100;
        language().setLanguageNum(0);
        platform::setTraceEcho(false);
    }
    void TearDown() override {
        language().setLanguageNum(0);
        platform::setTraceEcho(true);
    }
};

TEST_F(FitTextTest, ATextThatFitsKeepsItsSizeAndLeading) {
    TxtHandler::fitTxt(language(), *field, "Hello");
    EXPECT_EQ(format.text(), "Hello");
    EXPECT_EQ(format.size, 20);
    EXPECT_EQ(format.leading, 3);
    TxtHandler::fitTxt(language(), *field, "ABCDEFGHI"); // 90 wide: still inside 96
    EXPECT_EQ(format.size, 20);
}

TEST_F(FitTextTest, ATooWideTextShrinksOnePointAtATime) {
    TxtHandler::fitTxt(language(), *field, "ABCDEFGHIJKL"); // 12 letters: 96 / 6 = size 16 fits
    EXPECT_EQ(format.size, 16);
    EXPECT_LT(format.leading, 0);
    EXPECT_LE(format.textWidth(), 96);
}

TEST_F(FitTextTest, ATooTallTextShrinksWithTighterLines) {
    format.size = 40;
    format.height = 90;
    TxtHandler::fitTxt(language(), *field, "one<BR>two");
    EXPECT_EQ(format.text(), "one\ntwo");
    // Two lines of 1.2 sizes less 5 between them must fit 86: size 37.
    EXPECT_EQ(format.size, 37);
    EXPECT_EQ(format.leading, TxtHandler::kShrunkLeading);
}

TEST_F(FitTextTest, ShrunkLinesStayTheirSizeApart) {
    TxtHandler::fitTxt(language(), *field, "one<BR>two");
    // -5 would bring lines of 1.2 sizes closer than their size below size 25: two lines
    // a size apart, 2.2 sizes in all, must fit 26: size 11.
    EXPECT_EQ(format.size, 11);
    EXPECT_DOUBLE_EQ(format.leading, 11 - 1.2 * 11);
    EXPECT_LE(format.textHeight(), 26);
}

TEST_F(FitTextTest, AWrappedTextMayFillItsLinesToTheFieldsWidth) {
    format.wordWrap = true;
    format.height = 60; // two lines of 24 and the margin
    // Wrapped at 100: "ABCDEFGHIJ" (100 wide) and "KL". Held to the margin, the first
    // line would not fit until the size that puts the "J" on the next line.
    TxtHandler::fitTxt(language(), *field, "ABCDEFGHIJ KL");
    EXPECT_EQ(format.size, 20);
    EXPECT_EQ(format.leading, 3);

    TxtHandler::fitTxt(language(), *field, "ABCDEFGHIJ KLMNOPQRST UV"); // three lines: too tall
    EXPECT_LT(format.size, 20);
    EXPECT_LE(format.textHeight(), 56);
}

TEST_F(FitTextTest, ShrinkingStopsAtTheSmallestSize) {
    TxtHandler::fitTxt(language(), *field, std::string(100, 'x'));
    EXPECT_EQ(format.size, TxtHandler::kSmallestSize);
    EXPECT_FALSE(platform::traceLines().empty());

    format.size = 5; // already below: never enlarged, never shrunk further
    TxtHandler::fitTxt(language(), *field);
    EXPECT_EQ(format.size, 5);

    format.width = 3; // a box smaller than the margin has no room at all
    format.size = 20;
    TxtHandler::fitTxt(language(), *field, "a");
    EXPECT_EQ(format.size, TxtHandler::kSmallestSize);
}

TEST_F(FitTextTest, AnEmptyTextKeepsTheFieldsTextAndFitsIt) {
    format.setText("ABCDEFGHIJKL");
    TxtHandler::fitTxt(language(), *field, "");
    EXPECT_EQ(format.text(), "ABCDEFGHIJKL");
    EXPECT_EQ(format.size, 16);
}

TEST_F(FitTextTest, OnlyLanguagesTheEditorFontLacksSwapTheFont) {
    const std::set<int> swapped{2, 18, 5, 21, 10, 12, 13, 14, 19, 17, 6};
    for (int number = 0; number <= 21; ++number) {
        if (number == 20) continue;
        language().setLanguageNum(number);
        format.font = "editor";
        TxtHandler::fitTxt(language(), *field, "Hi");
        std::string expected = swapped.count(number) ? language().getFont() : "editor";
        EXPECT_EQ(format.font, expected) << number;
    }
    language().setLanguageNum(6);
    format.font = "editor";
    TxtHandler::fitTxt(language(), *field, "Cześć");
    EXPECT_EQ(format.font, "Lettertype1");
}

TEST_F(FitTextTest, JapaneseMovesAFieldDownOnceForTheRun) {
    language().setLanguageNum(12);
    field->scaleY = 2;
    TxtHandler::fitTxt(language(), *field, "日本語");
    EXPECT_DOUBLE_EQ(field->y, 106); // a tenth of its height of 60 on screen
    TxtHandler::fitTxt(language(), *field, "日本語");
    EXPECT_DOUBLE_EQ(field->y, 106);

    platform::ClipPtr other = platform::Clip::make("txt2");
    other->makeTextField().height = 50;
    TxtHandler::fitTxt(language(), *other, "続ける");
    EXPECT_DOUBLE_EQ(other->y, 5);
}

TEST_F(FitTextTest, AFieldMetInChineseIsNeverMoved) {
    language().setLanguageNum(2);
    TxtHandler::fitTxt(language(), *field, "简体");
    EXPECT_DOUBLE_EQ(field->y, 100);
    language().setLanguageNum(12);
    TxtHandler::fitTxt(language(), *field, "日本語");
    EXPECT_DOUBLE_EQ(field->y, 100);
    language().setLanguageNum(0);
    TxtHandler::fitTxt(language(), *field, "English");
    EXPECT_DOUBLE_EQ(field->y, 100);
}

TEST_F(FitTextTest, AClipWithoutATextFieldIsLeftAlone) {
    platform::ClipPtr plain = platform::Clip::make("box");
    TxtHandler::fitTxt(language(), *plain, "text");
    EXPECT_EQ(plain->textField(), nullptr);
}

} // namespace
