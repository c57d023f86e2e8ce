// The telephones' rules apart from their views: how far the rotary dial must turn for a
// hole's digit to count, the numbers it watches for, and where the smartphone's buttons
// lead.
#include "world/office/PhoneNumbers.h"
#include "world/office/PhoneScreens.h"
#include "world/office/RotaryDial.h"

#include <gtest/gtest.h>
#include <string_view>

using engine::office::RotaryDial;
namespace phone = engine::office::phone;

namespace {

void dialAll(RotaryDial& dial, std::string_view digits) {
    for (const char c : digits)
        dial.dialled(c - '0');
}

// --- the rotary dial's angle and its digit ---

struct Turn {
    int hole;
    double rotation; // as the display reports it, -180 to 180
    int digit;       // -1: nothing dialled
};

class DialTurn : public ::testing::TestWithParam<Turn> {};

TEST_P(DialTurn, CountsOnlyATurnThatReachedTheThreshold) {
    const Turn t = GetParam();
    const std::optional<int> digit = RotaryDial::digit(t.hole, t.rotation);
    if (t.digit < 0)
        EXPECT_FALSE(digit) << "hole " << t.hole << " at " << t.rotation;
    else
        EXPECT_EQ(digit, t.digit) << "hole " << t.hole << " at " << t.rotation;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RotaryDial, DialTurn, ::testing::Values(
    Turn{1, 57, 1},    // the threshold of hole 1 is 17 + 40
    Turn{1, 56.9, -1}, // just short of it
    Turn{1, 67, 1},    // at the finger stop (27 + 40)
    Turn{4, 108, 4},
    Turn{4, 100, -1},
    Turn{9, 193, 9},   // past 180 the display reports a negative rotation ...
    Turn{9, -167, 9},  // ... which is the same turn
    Turn{9, -168, -1}, // 192: short of 9 x 17 + 40
    Turn{10, -150, 0}, // hole 10 dials 0: 210 degrees
    Turn{10, -151, -1},
    Turn{10, -50, 0},  // at its finger stop, 310
    Turn{0, 300, -1},  // no hole held
    Turn{11, 300, -1}  // no such hole
));
// clang-format on

TEST(RotaryDial, TheFingerStopIsBeyondEveryHolesThreshold) {
    for (int hole = 1; hole <= RotaryDial::kHoles; ++hole) {
        EXPECT_EQ(RotaryDial::maximum(hole) - RotaryDial::threshold(hole), hole * 10);
        EXPECT_LT(RotaryDial::maximum(hole), 360) << "hole " << hole;
    }
}

// --- the numbers it watches for ---

TEST(RotaryDial, AWholeNumberIsComplete) {
    RotaryDial dial;
    dialAll(dial, phone::kCakeShop);
    EXPECT_TRUE(dial.complete(RotaryDial::cakeShop));
    EXPECT_FALSE(dial.complete(RotaryDial::studio));
    EXPECT_FALSE(dial.complete(RotaryDial::hidden));
}

TEST(RotaryDial, DigitsBeforeTheNumberDoNotMatterButAWrongOneInsideIt) {
    RotaryDial dial;
    dialAll(dial, "99");
    dialAll(dial, phone::kHidden);
    EXPECT_TRUE(dial.complete(RotaryDial::hidden));

    RotaryDial broken;
    dialAll(broken, "773");
    dialAll(broken, "5");
    dialAll(broken, "4921");
    EXPECT_FALSE(broken.complete(RotaryDial::hidden));
}

TEST(RotaryDial, AWrongDigitStartsAgainAtNoughtEvenWhenItIsTheFirstDigit) {
    // 4 8 then 4 again: the count goes back to 0, not to 1, so 4 8 2 1 3 that follows
    // does not complete 48213 counted from the second 4.
    RotaryDial dial;
    dialAll(dial, "484");
    EXPECT_EQ(dial.counter(RotaryDial::cakeShop), 0);
    dialAll(dial, "8213");
    EXPECT_FALSE(dial.complete(RotaryDial::cakeShop));
    dialAll(dial, phone::kCakeShop);
    EXPECT_TRUE(dial.complete(RotaryDial::cakeShop));
}

TEST(RotaryDial, ADigitAfterACompleteNumberStartsItAgain) {
    RotaryDial dial;
    dialAll(dial, phone::kCakeShop);
    dial.dialled(4);
    EXPECT_FALSE(dial.complete(RotaryDial::cakeShop));
    EXPECT_EQ(dial.counter(RotaryDial::cakeShop), 0);
}

TEST(RotaryDial, TheStudiosElevenDigitsCountEveryOne) {
    RotaryDial dial;
    const std::string_view studio = phone::kStudio;
    ASSERT_EQ(studio.size(), 11u);
    dialAll(dial, studio.substr(0, 10));
    EXPECT_EQ(dial.counter(RotaryDial::studio), 10);
    EXPECT_FALSE(dial.complete(RotaryDial::studio));
    dialAll(dial, studio.substr(10));
    EXPECT_TRUE(dial.complete(RotaryDial::studio));
}

// --- the smartphone's screens ---

struct Back {
    int from;
    int to;
};
class HomeButton : public ::testing::TestWithParam<Back> {};

TEST_P(HomeButton, LeadsOneScreenBack) {
    EXPECT_EQ(phone::homeButton(GetParam().from), GetParam().to)
        << "from frame " << GetParam().from;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Smartphone, HomeButton, ::testing::Values(
    Back{phone::kOff, phone::kHome}, Back{phone::kHome, phone::kOff},
    Back{phone::kMail, phone::kMailbox}, Back{phone::kPhoto, phone::kPhotos},
    Back{phone::kNote, phone::kNotes}, Back{phone::kPagesFirst, phone::kPhotos},
    Back{phone::kPagesLast, phone::kPhotos}, Back{phone::kMailbox, phone::kHome},
    Back{phone::kCalling, phone::kHome}, Back{phone::kCode, phone::kHome},
    Back{phone::kDialler, phone::kHome}, Back{phone::kDrawerCard, phone::kHome},
    Back{49, phone::kHome}, Back{66, phone::kHome}
));
// clang-format on

TEST(Smartphone, TheMailboxAsksForItsCodeUntilItIsOpen) {
    EXPECT_EQ(phone::app(phone::kMailbox, false), phone::kCode);
    EXPECT_EQ(phone::app(phone::kMailbox, true), phone::kMailbox);
    EXPECT_EQ(phone::app(phone::kNotes, false), phone::kNotes);
    EXPECT_EQ(phone::app(phone::kDialler, false), phone::kDialler);
}

TEST(Smartphone, KeysTypeTheirDigitsAndTheTwoSigns) {
    for (int key = 0; key <= 9; ++key)
        EXPECT_EQ(phone::keyText(key), std::to_string(key));
    EXPECT_EQ(phone::keyText(11), "*");
    EXPECT_EQ(phone::keyText(12), "#");
    EXPECT_EQ(phone::keyText(10), "");
    EXPECT_EQ(phone::keyText(13), "");
    EXPECT_EQ(phone::keyText(-1), "");
}

TEST(Smartphone, TheDiallerRingsTheStudioOnlyAfterTheEnd) {
    using phone::Call;
    EXPECT_EQ(phone::callFor(phone::kCakeShop, false), Call::cakeShop);
    EXPECT_EQ(phone::callFor(phone::kCakeShop, true), Call::cakeShop);
    EXPECT_EQ(phone::callFor(phone::kStudio, false), Call::wrongNumber);
    EXPECT_EQ(phone::callFor(phone::kStudio, true), Call::studio);
    EXPECT_EQ(phone::callFor("4821", true), Call::wrongNumber);
    EXPECT_EQ(phone::callFor("482130", true), Call::wrongNumber);
    EXPECT_EQ(phone::callFor("", true), Call::wrongNumber);
    // Ulvard's line is for the rotary telephone only.
    EXPECT_EQ(phone::callFor(phone::kHidden, true), Call::wrongNumber);
}

struct Arrow {
    int from;
    char arrow;
    int to;
};
class RoomArrows : public ::testing::TestWithParam<Arrow> {};

TEST_P(RoomArrows, TurnTheHiddenRoom) {
    const Arrow a = GetParam();
    EXPECT_EQ(phone::roomArrow(a.from, a.arrow), a.to) << a.arrow << " from " << a.from;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Smartphone, RoomArrows, ::testing::Values(
    Arrow{21, 'L', 24}, Arrow{24, 'L', 23}, Arrow{23, 'L', 22}, Arrow{22, 'L', 21},
    Arrow{21, 'R', 22}, Arrow{22, 'R', 23}, Arrow{23, 'R', 24}, Arrow{24, 'R', 21},
    Arrow{22, 'U', 25}, Arrow{21, 'D', 0},
    Arrow{25, 'L', 21}, Arrow{25, 'R', 22}, Arrow{25, 'D', 23}, Arrow{25, 'U', 24},
    Arrow{26, 'D', 23}, Arrow{27, 'D', 23}, Arrow{28, 'D', 23}, Arrow{26, 'L', 0},
    Arrow{19, 'L', 0}, Arrow{2, 'R', 0}
));
// clang-format on

} // namespace
