// The keyboard's focus and the game controller's pointer on the start screen and in the
// pause menu (a screen that stands still): the hand's motion, a still pad that changes nothing, the
// walk and the devices taking over from each other.
#include "core/FocusPointer.h"
#include "platform/StageWatch.h"
#include "support/GameFixture.h"
#include "ui/SoundSlider.h"
#include "ui/pauseScreen.h"

#include <gtest/gtest.h>

using namespace testing_support;
using core::FocusPointer;
using platform::InputEvent;
using platform::Key;
using platform::PadButton;
using platform::PadStick;
using platform::Point;
using Type = InputEvent::Type;

namespace {

struct FocusPointerTest : ::testing::Test {
    GameFixture game;
    core::BaseClass* main = nullptr;

    // main points into the game that start() built, so the helpers below work only after this has
    // run. The wait lets the start screen settle before any input.
    void SetUp() override {
        main = &game.start();
        main->openScreenNow("start");
        game.wait(1);
    }
    FocusPointer& focus() { return *main->focusPointer; }
    // Without a hand this gives (-1, -1), so its result means a place on the stage only while
    // pointer() holds a value.
    Point at() { return focus().pointer().value_or(Point{-1, -1}); }
    // A tilt stays in force until another one is sent; one call followed by a wait is a stick held
    // over.
    void stick(double x, double y) { game.send(InputEvent::stickAt(PadStick::Left, {x, y})); }
    // The step between press and release gives the press a frame of its own.
    void pad(PadButton b) {
        game.send(InputEvent::pad(b, true));
        game.steps(1);
        game.send(InputEvent::pad(b, false));
    }
    void key(Key k) { game.send(InputEvent::pressed(k)); }
    platform::Clip* hand() { return game.runtime.stage->child("padPointer"); }
};

// Compares two equal quarters of a second under a full tilt. The second stretch must be at least
// 1.3 times the first, yet no longer than a quarter of a second at kTopSpeed.
TEST_F(FocusPointerTest, TheStickMovesTheHandFasterTheLongerItIsHeld) {
    EXPECT_FALSE(focus().pointer()) << "no hand before a pad is used";
    stick(1, 0);
    ASSERT_TRUE(focus().pointer());
    ASSERT_NE(hand(), nullptr);
    const Point start = at();
    game.wait(0.25);
    const double first = at().x - start.x;
    const Point middle = at();
    game.wait(0.25);
    const double second = at().x - middle.x;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first * 1.3) << "the pointer gathers speed";
    EXPECT_LE(second, FocusPointer::kTopSpeed * 0.25 + 1e-9);
    EXPECT_NEAR(at().y, start.y, 1e-9);
    EXPECT_EQ(hand()->x, at().x);
    // Half tilted it goes at a quarter of the speed (the tilt counts squared).
    stick(0.5, 0);
    // Lets the speed drop from that of the full tilt before anything is measured. Half a tilt
    // squared is 0.25, so the next 0.1 s should cover kTopSpeed * 0.25 * 0.1, give or take 2.
    game.wait(0.5);
    const Point half = at();
    game.wait(0.1);
    EXPECT_NEAR(at().x - half.x, FocusPointer::kTopSpeed * 0.25 * 0.1, 2);
}

TEST_F(FocusPointerTest, APadAtRestChangesNothingThatIsDrawn) {
    main->openScreenNow("pause"); // a still screen
    game.wait(1);
    stick(0.8, 0.3);
    game.wait(0.3);
    stick(0, 0);
    // The step draws the effect of the released stick before the fingerprint is taken; otherwise
    // the last motion itself would count as a change.
    game.steps(1);
    const auto still = platform::StageWatch::fingerprint(*game.runtime.stage);
    const Point rest = at();
    game.wait(2);
    EXPECT_EQ(platform::StageWatch::fingerprint(*game.runtime.stage), still);
    EXPECT_EQ(at().x, rest.x);
    EXPECT_EQ(at().y, rest.y);
}

TEST_F(FocusPointerTest, TheWalkGoesRoundTheShownButtonsAndTheMouseEndsIt) {
    main->openScreenNow("pause");
    game.wait(1);
    key(Key::Tab);
    platform::Clip* first = focus().focused();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(focus().device(), FocusPointer::Device::Keyboard);
    EXPECT_NE(game.runtime.stage->child("focus"), nullptr) << "the focus is outlined";
    // The number of stops is asked for, not written down, so the walk holds for any set of
    // buttons. With n stops, n more Tabs end on the first again, and one step back from there
    // lands on the last.
    const std::size_t n = focus().reachable().size();
    ASSERT_GE(n, 5u) << "the sliders, the tabs, the corner's and the page's buttons";
    for (std::size_t i = 0; i < n; ++i)
        key(Key::Tab);
    EXPECT_EQ(focus().focused(), first) << "Tab goes round";
    key(Key::BackTab);
    EXPECT_EQ(focus().focused(), focus().reachable().back());
    EXPECT_FALSE(main->drawnCursor()->visible) << "the drawn mouse cursor waits";

    game.send(Type::PointerMove, {10, 10});
    EXPECT_EQ(focus().focused(), nullptr);
    EXPECT_EQ(focus().device(), FocusPointer::Device::Pointer);
    // The focus is dropped as soon as the mouse moves, but the outline leaves the stage and the
    // cursor returns with the next step.
    game.steps(1);
    EXPECT_EQ(game.runtime.stage->child("focus"), nullptr);
    EXPECT_TRUE(main->drawnCursor()->visible);
}

TEST_F(FocusPointerTest, StartOpensThePauseMenuWhoseSliderTheDpadStepsAndTabsTheShouldersChange) {
    pad(PadButton::Start);
    game.wait(1);
    ASSERT_EQ(main->currentScreen, "pause");
    auto* menu = dynamic_cast<ui::pauseScreen*>(main->runningScreen.get());
    ASSERT_NE(menu, nullptr);
    menu->selectMenu(ui::pauseScreen::kSettings, true);
    ui::SoundSlider* music = menu->slider(ui::SoundSlider::kMusic);
    ASSERT_NE(music, nullptr);
    // The shoulders change the tab here; Tab walks to the slider.
    for (int i = 0; i < 20 && focus().focused() != music->clip().get(); ++i)
        key(Key::Tab);
    ASSERT_EQ(focus().focused(), music->clip().get());
    const double before = music->knop().x;
    pad(PadButton::DpadLeft);
    // One press moves the knob by a fifth of kHalfLength.
    EXPECT_NEAR(music->knop().x, before - ui::SoundSlider::kHalfLength / 5, 1e-9);
    EXPECT_EQ(focus().focused(), music->clip().get()) << "the focus stays on the slider";
    // The shoulders change the tab, in the row's order.
    pad(PadButton::RightShoulder);
    EXPECT_EQ(menu->shownPage(), ui::pauseScreen::kAchievements);
    // The first press returns from the achievements to the settings, and the second goes round
    // from there to the info page.
    pad(PadButton::LeftShoulder);
    pad(PadButton::LeftShoulder);
    EXPECT_EQ(menu->shownPage(), ui::pauseScreen::kInfo) << "round from the first";
    // B goes back to where the menu was opened from.
    pad(PadButton::B);
    game.wait(1);
    EXPECT_EQ(main->currentScreen, "start");
}

} // namespace

// A push counts when the stick leaves its rest position. The change from 1 to 0.9 is still the
// same push, so only the return to 0 allows the next jump.
TEST_F(FocusPointerTest, ARightStickPushJumpsOnceUntilItComesBack) {
    main->openScreenNow("pause");
    game.wait(1);
    auto push = [&](double x) { game.send(InputEvent::stickAt(PadStick::Right, {x, 0})); };
    push(1);
    platform::Clip* first = focus().focused();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(focus().pointer()) << "the hand jumps there";
    push(0.9);
    EXPECT_EQ(focus().focused(), first) << "held over, it does not jump again";
    push(0);
    push(1);
    platform::Clip* second = focus().focused();
    EXPECT_NE(second, first);
    push(0);
    // Going back to the first button shows that the direction counts, not just that a push was
    // made.
    push(-1);
    EXPECT_EQ(focus().focused(), first) << "pushed the other way, it jumps back";
}
