// Game controllers through SDL's real event path: a virtual joystick that SDL's
// game-controller layer maps like any pad, plugged in, pressed, tilted and pulled out.
#include "platform/sdl/SdlPads.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace platform;
using Type = InputEvent::Type;

namespace {

// Each test gets its own SdlPads and its own virtual joysticks. A test moves a joystick, calls
// drain() and reads the game events that come back, so nothing is seen until drain() has run.
struct SdlPadsTest : ::testing::Test {
    std::unique_ptr<SdlPads> pads;
    std::vector<int> attached; // device indices of the virtual joysticks

    void SetUp() override {
        // SDL can ignore joystick input while the program has no keyboard focus, and a test run
        // has none to count on. The hint is set before SdlPads is built, so it holds before the
        // first event.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        pads = std::make_unique<SdlPads>();
        // A machine where SDL cannot start its controller layer skips these tests instead of
        // failing them. TearDown still runs after a skip, which is why pads is built before this
        // check.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << SDL_GetError();
        // Empties the queue of whatever starting up left there, so the first drain() in a test
        // returns that test's own events.
        drain();
    }
    void TearDown() override {
        // The joysticks go first, then drain() hands their removal to the pads, and only then is
        // the SdlPads object destroyed. With reset() earlier, drain() would call translate()
        // through a null pointer.
        for (int index : attached)
            SDL_JoystickDetachVirtual(index);
        drain();
        pads.reset();
    }

    // A pad with every button and axis SDL's controller layer knows.
    int plugIn() {
        // The axis and button counts are SDL's own enum limits, so an SDL_CONTROLLER_ value also
        // serves as the raw axis or button number in the tests below. There are no hats: the D-pad
        // arrives as four buttons.
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning int cannot do.
        EXPECT_GE(index, 0) << SDL_GetError();
        attached.push_back(index);
        drain(); // the added event: the pads open it
        return index;
    }
    SDL_Joystick* stickOf(int index) {
        // A device index is a place in SDL's current list, while an instance id stays with one
        // joystick. SDL finds a joystick by instance id only once it has been opened, so a
        // non-null result also shows that the pads opened it in plugIn().
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        return SDL_JoystickFromInstanceID(id);
    }
    // Everything SDL has queued, through the pads.
    std::vector<InputEvent> drain() {
        // A virtual joystick only stores what the test sets. The update compares that with the
        // last known state and queues events for the differences.
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        std::vector<InputEvent> out;
        SDL_Event e;
        // One SDL event may add no game event, one or several, so out is filled across the whole
        // loop and keeps their order.
        while (SDL_PollEvent(&e))
            pads->translate(e, out);
        return out;
    }
};

// Runs each button through press and release, and checks the name it gets on the game's side.
TEST_F(SdlPadsTest, APluggedInPadIsOpenedAndItsButtonsArriveByName) {
    const int index = plugIn();
    ASSERT_EQ(pads->count(), 1u);
    SDL_Joystick* joystick = stickOf(index);
    ASSERT_NE(joystick, nullptr);
    const struct {
        SDL_GameControllerButton sdl;
        PadButton game;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SDL button " << c.sdl);
        // Press and release are drained separately. SDL queues a raw joystick event beside the
        // controller event for one press, so a size of exactly 1 below also shows that a press is
        // not counted twice.
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, c.sdl, SDL_PRESSED), 0);
        std::vector<InputEvent> down = drain();
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, c.sdl, SDL_RELEASED), 0);
        std::vector<InputEvent> up = drain();
        ASSERT_EQ(down.size(), 1u);
        EXPECT_EQ(down[0].type, Type::PadDown);
        EXPECT_EQ(down[0].button, c.game);
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].type, Type::PadUp);
        EXPECT_EQ(up[0].button, c.game);
    }
}

// The trembling values reach at most 3000 of 32767, about 0.09 of full tilt. The last one, 0,
// leaves the stick centred before the real movement starts.
TEST_F(SdlPadsTest, SticksArriveAfterTheDeadZoneAndATremblingStickSaysNothing) {
    SDL_Joystick* joystick = stickOf(plugIn());
    ASSERT_NE(joystick, nullptr);
    // Inside the dead zone: nothing at all, however it trembles.
    for (Sint16 value : {Sint16(1200), Sint16(-2500), Sint16(3000), Sint16(0)}) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, value);
        EXPECT_TRUE(drain().empty()) << value;
    }
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    std::vector<InputEvent> right = drain();
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].type, Type::PadStick);
    EXPECT_EQ(right[0].stickName, PadStick::Left);
    EXPECT_NEAR(right[0].position.x, 1, 1e-6);
    EXPECT_NEAR(right[0].position.y, 0, 1e-6);
    // The right stick is its own; the same place again is no event.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    // The left stick is still held fully right here, yet only the right one reports. Up is
    // negative: -32768 becomes y = -1.
    std::vector<InputEvent> up = drain();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].stickName, PadStick::Right);
    EXPECT_NEAR(up[0].position.y, -1, 1e-6);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    EXPECT_TRUE(drain().empty());
    // Back to rest: one event at the middle.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    std::vector<InputEvent> rest = drain();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].position.x, 0);
}

// Follows two pads through one long sequence in which each step builds on what is still held. A on
// the first pad stays pressed from the first step until that pad is pulled out at the end.
TEST_F(SdlPadsTest, APadPulledOutLetsGoOfItsButtonsAndItsSticksComeToRest) {
    const int first = plugIn();
    const int second = plugIn();
    ASSERT_EQ(pads->count(), 2u);
    SDL_Joystick* a = stickOf(first);
    SDL_Joystick* b = stickOf(second);
    ASSERT_TRUE(a && b);
    // The second pad is used last: it drives, the first one's resting stick is quiet.
    SDL_JoystickSetVirtualButton(a, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    ASSERT_EQ(drain().size(), 1u);
    SDL_JoystickSetVirtualAxis(b, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    std::vector<InputEvent> used = drain();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].type, Type::PadStick);
    EXPECT_NEAR(used[0].position.y, 1, 1e-6);
    // A button pressed on another pad hands the drive over: the stick held comes to rest.
    SDL_JoystickSetVirtualButton(a, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // One press gives two events, and their order matters: the old pad's stick returns to the
    // middle before the new pad's button arrives.
    std::vector<InputEvent> handed = drain();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].type, Type::PadStick);
    EXPECT_EQ(handed[0].position.y, 0);
    EXPECT_EQ(handed[1].button, PadButton::X);
    SDL_JoystickSetVirtualButton(a, SDL_CONTROLLER_BUTTON_X, SDL_RELEASED);
    drain();
    // 20000 of 32767 is about 0.61, well outside the dead zone. It also differs from the 32767
    // still set on this axis, since SDL reports an axis only when its value changes.
    SDL_JoystickSetVirtualAxis(b, SDL_CONTROLLER_AXIS_LEFTY, 20000);
    ASSERT_EQ(drain().size(), 1u) << "the stick tilted again drives once more";

    // The pad added last goes first. Removing a device moves those after it down in SDL's list, so
    // the index in first stays valid this way.
    SDL_JoystickDetachVirtual(second);
    // Takes the index off the list so that TearDown does not detach the same device again.
    attached.pop_back();
    std::vector<InputEvent> gone = drain();
    ASSERT_EQ(gone.size(), 1u) << "the stick it held comes to rest";
    EXPECT_EQ(gone[0].type, Type::PadStick);
    EXPECT_EQ(gone[0].position.y, 0);
    EXPECT_EQ(pads->count(), 1u);

    SDL_JoystickDetachVirtual(first);
    attached.pop_back();
    std::vector<InputEvent> last = drain();
    // X was released earlier and this pad's sticks never moved, so the held A is all there is to
    // let go.
    ASSERT_EQ(last.size(), 1u) << "A, held on the first pad, is let go";
    EXPECT_EQ(last[0].type, Type::PadUp);
    EXPECT_EQ(last[0].button, PadButton::A);
    EXPECT_EQ(pads->count(), 0u);
}

// Calls the static conversion directly, without the fixture, so it runs even where SDL has no
// controller layer.
TEST(SdlPadsPlace, TheDeadZoneEdgeIsRestAndFullTiltStaysFull) {
    EXPECT_EQ(SdlPads::stickPlace(0, 0).x, 0);
    // The cast cuts off the fraction, so edge lies on the dead zone's limit or just inside it. The
    // 600 added below is about 0.018 of full tilt.
    const int edge = static_cast<int>(SdlPads::kDeadZone * 32767);
    EXPECT_EQ(SdlPads::stickPlace(edge, 0).x, 0);
    EXPECT_GT(SdlPads::stickPlace(edge + 600, 0).x, 0);
    // Taken axis by axis a corner would be about 1.414 long; the result has to be shortened to 1.
    const Point diagonal = SdlPads::stickPlace(32767, 32767);
    EXPECT_NEAR(std::hypot(diagonal.x, diagonal.y), 1, 1e-6) << "a corner is full tilt, no more";
    // The negative end of the range is one larger than the positive one, so dividing by 32767
    // alone would go slightly past -1.
    EXPECT_NEAR(SdlPads::stickPlace(-32768, 0).x, -1, 1e-6);
}

} // namespace
