// The window and its events, on SDL's dummy video driver.
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <variant>

using namespace platform;
using Type = InputEvent::Type;

namespace {

// Gives each test a window of its own and builds SDL events by hand. The tests pass these straight
// to the window's translate, so apart from the poll test nothing depends on SDL's event queue. The
// window remembers things between calls, such as which finger is down, so the order of calls
// inside a test matters.
struct RenderWindow : ::testing::Test {
    std::unique_ptr<SdlWindow> window;
    std::vector<InputEvent> out;

    // The dummy driver whatever the machine has: no window flashes up on a desktop, and
    // the window has exactly the size it asks for.
    void SetUp() override {
        // Override priority is needed because SDL prefers an SDL_VIDEODRIVER environment variable
        // to a hint of lower priority.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string error;
        window = SdlWindow::create(false, error);
        // A skip here keeps the test body from running, so the tests can use window without a null
        // check. TearDown still runs, and resetting an empty pointer does nothing.
        if (!window) GTEST_SKIP() << "no window on this machine: " << error;
    }
    void TearDown() override {
        // The hint goes back to what the environment says. RenderWindowFailure picks its driver
        // through the environment, which an override left in place would hide.
        window.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    // Clears the buffer first, so the result holds what this one event made. What the window
    // itself remembers is not reset. The default viewport maps window points one to one onto the
    // stage.
    std::vector<InputEvent> translate(const SDL_Event& e,
                                      const Viewport& v = Viewport::fit(800, 480)) {
        out.clear();
        window->translate(e, out, v);
        return out;
    }
    // A `which` of 0 stands for an ordinary mouse. SDL_TOUCH_MOUSEID in its place marks a mouse
    // event that SDL made from a touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                 Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as points. The touch
    // id names the device, and the default of 1 differs from SDL_MOUSE_TOUCHID, which marks
    // touches made from the mouse.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.touchId = touch;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A `repeat` other than 0 means the key is being held and the system is sending it again.
    static SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event keyUp(SDL_Keycode sym) {
        SDL_Event e = key(sym);
        e.type = SDL_KEYUP;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event plain(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
    // The only event made, if exactly one was.
    std::optional<InputEvent> single(const SDL_Event& e,
                                     const Viewport& v = Viewport::fit(800, 480)) {
        auto made = translate(e, v);
        // No event and several events both give nullopt, so an ASSERT_TRUE on the result also
        // catches an unwanted extra event.
        if (made.size() != 1) return std::nullopt;
        return made.front();
    }
};

TEST_F(RenderWindow, OpensAtTheDesignSizeInAWindow) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->handle(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 480);
    EXPECT_STREQ(SDL_GetWindowTitle(window->handle()), "Mr Bimlow");
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_TRUE(SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(RenderWindow, FullscreenFollowsTheRequests) {
    window->toggleFullscreen();
    EXPECT_TRUE(window->isFullscreen());
    // Asking for the state the window already has must leave it alone; a set that merely toggled
    // would fail here.
    window->setFullscreen(true);
    EXPECT_TRUE(window->isFullscreen());
    window->toggleFullscreen();
    EXPECT_FALSE(window->isFullscreen());
}

TEST_F(RenderWindow, MouseButtonsAndMotionArriveInStageCoordinates) {
    // The window shows the stage letterboxed at half size, offset by 100 pixels.
    Viewport v = Viewport::fit(800, 480);
    v.scale = 0.5;
    v.offsetX = 100;
    // The offset comes off before the division by the scale: (300 - 100) / 0.5 = 400 across and 40
    // / 0.5 = 80 down. The other order would give 300 / 0.5 - 100 = 500.
    auto down = single(mouseButton(SDL_MOUSEBUTTONDOWN, 300, 40), v);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, Type::PointerDown);
    EXPECT_DOUBLE_EQ(down->position.x, 400);
    EXPECT_DOUBLE_EQ(down->position.y, 80);
    // Window x 100 is exactly the stage's left edge under this offset, hence stage x 0.
    auto up = single(mouseButton(SDL_MOUSEBUTTONUP, 100, 0), v);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, Type::PointerUp);
    EXPECT_DOUBLE_EQ(up->position.x, 0);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    auto move = single(motion);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, Type::PointerMove);
    EXPECT_DOUBLE_EQ(move->position.y, 20);

    // The right button makes no event at all, rather than a press of another kind.
    EXPECT_TRUE(translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)).empty());
}

TEST_F(RenderWindow, HighDpiDrawablesMapWindowPointsToPixelsFirst) {
    // A drawable of twice the window's size: the stage fills it at scale 2.
    auto down = single(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), Viewport::fit(1600, 960));
    ASSERT_TRUE(down);
    EXPECT_DOUBLE_EQ(down->position.x, 100);
    EXPECT_DOUBLE_EQ(down->position.y, 50);
}

TEST_F(RenderWindow, TheFirstFingerPointsAndMouseCopiesOfTouchesAreDropped) {
    // The fractions are taken of the whole window: 0.5 * 800 = 400 and 0.25 * 480 = 120. From here
    // on finger 7 is the one that points, and the steps below build on that.
    auto down = single(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, Type::PointerDown);
    EXPECT_DOUBLE_EQ(down->position.x, 400);
    EXPECT_DOUBLE_EQ(down->position.y, 120);
    auto second = single(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    ASSERT_TRUE(second) << "a second finger held with the first shows the hotspots";
    EXPECT_EQ(second->type, Type::HotspotsOn);
    // The second finger never moves the pointer; its motion is swallowed while finger 7 leads.
    EXPECT_TRUE(translate(finger(SDL_FINGERMOTION, 8, 0.2f, 0.1f)).empty());
    // This is the mouse copy of finger 7's own touch, at the same place. Letting it through would
    // press twice for one touch.
    EXPECT_TRUE(
        translate(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID))
            .empty());
    auto move = single(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, Type::PointerMove);
    EXPECT_DOUBLE_EQ(move->position.x, 600);
    // The hotspots go off before the pointer comes up, and the checks below fix that order.
    auto up = translate(finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
    ASSERT_EQ(up.size(), 2u) << "the first finger lifted ends the hotspots and the press";
    EXPECT_EQ(up[0].type, Type::HotspotsOff);
    EXPECT_EQ(up[1].type, Type::PointerUp);
    // Finger 8 was still down when finger 7 ended the gesture, so its own lift has nothing left to
    // end.
    EXPECT_TRUE(translate(finger(SDL_FINGERUP, 8, 0.1f, 0.1f)).empty());
    // Free again for the next touch; the mouse's touch copies stay dropped.
    EXPECT_TRUE(single(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));
    // Finger 8 is down again here, so a real second finger would turn the hotspots on, as it did
    // above. The empty result therefore comes from the device id.
    EXPECT_TRUE(translate(finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)).empty());
}

TEST_F(RenderWindow, KeysWindowAndAppEventsBecomeGameEvents) {
    using platform::Key;
    // Each event gives these game events in this order; a key of the game's own is
    // written as the Key it carries.
    using Made = std::variant<Type, Key>;
    // The cases go through one window in table order, so Space goes down, repeats and comes up as
    // in a real hold.
    struct Case {
        SDL_Event event;
        std::vector<Made> expected;
    } cases[] = {
        {key(SDLK_ESCAPE), {Type::Back, Key::Escape}},
        {key(SDLK_AC_BACK), {Type::Back}},
        {key(SDLK_F11), {Type::FullscreenToggle}},
        {key(SDLK_RETURN, KMOD_LALT), {Type::FullscreenToggle}},
        {key(SDLK_RETURN), {Key::Enter}},
        {key(SDLK_KP_ENTER), {Key::Enter}},
        {key(SDLK_h), {Key::Hint}},
        {key(SDLK_ESCAPE, KMOD_NONE, 1), {}}, // a held key repeating
        {key(SDLK_a), {}},                    // its character comes as text
        {key(SDLK_BACKSPACE), {Type::TextErased, Key::Backspace}},
        {key(SDLK_BACKSPACE, KMOD_NONE, 1), {Type::TextErased}}, // held, it goes on erasing
        {key(SDLK_TAB), {Key::Tab}},
        {key(SDLK_TAB, KMOD_LSHIFT), {Key::BackTab}},
        {key(SDLK_TAB, KMOD_NONE, 1), {Key::Tab}}, // held, the walk goes on
        {key(SDLK_LEFT), {Key::Left}},
        {key(SDLK_RIGHT), {Key::Right}},
        {key(SDLK_UP), {Key::Up}},
        {key(SDLK_DOWN, KMOD_NONE, 1), {Key::Down}},
        {key(SDLK_i), {Key::Inventory}},
        {key(SDLK_i, KMOD_NONE, 1), {}},
        {key(SDLK_SPACE), {Type::HotspotsOn, Key::Space}},
        {key(SDLK_SPACE, KMOD_NONE, 1), {}},
        {keyUp(SDLK_SPACE), {Type::HotspotsOff}},
        {keyUp(SDLK_a), {}},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {Type::FocusLost}},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), {Type::FocusGained}},
        {windowEvent(SDL_WINDOWEVENT_MOVED), {}},
        {plain(SDL_APP_WILLENTERBACKGROUND), {Type::FocusLost}},
        {plain(SDL_APP_DIDENTERFOREGROUND), {Type::FocusGained}},
        {plain(SDL_QUIT), {Type::Quit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "SDL event " << c.event.type << " key " << c.event.key.keysym.sym);
        std::vector<Made> made;
        for (const InputEvent& e : translate(c.event)) {
            // A KeyPressed event is recorded as its key, so a wrong key fails the comparison just
            // as a wrong event type does.
            if (e.type == Type::KeyPressed)
                made.emplace_back(e.key);
            else
                made.emplace_back(e.type);
        }
        EXPECT_EQ(made, c.expected);
    }
}

TEST_F(RenderWindow, TypedTextArrivesAsWholeCharacters) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array, so the copy is bounded by its size. The string has 5
    // characters in 8 bytes of UTF-8, and must come out as one event, not split by character or
    // byte.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "Zoë 金");
    auto made = translate(e);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().type, Type::TextTyped);
    EXPECT_EQ(made.front().text, "Zoë 金");
}

TEST_F(RenderWindow, PollTakesQueuedEvents) {
    std::vector<InputEvent> events;
    window->poll(events, Viewport::fit(800, 480)); // whatever the window's opening queued
    events.clear();
    SDL_Event quit = plain(SDL_QUIT);
    // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    window->poll(events, Viewport::fit(800, 480));
    ASSERT_FALSE(events.empty());
    // Other events may have arrived before it, so only the last one is checked.
    EXPECT_EQ(events.back().type, Type::Quit);
}

TEST_F(RenderWindow, RendererOnTheWindowDrawsAndFitsItsOutput) {
    // The fonts are declared before the renderer and so outlive it. Both are locals, gone before
    // TearDown destroys the window.
    SdlFonts fonts;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::onWindow(*window, fonts);
    ASSERT_NE(renderer, nullptr);
    Viewport v = renderer->viewport();
    EXPECT_EQ(v.outputWidth, 800);
    EXPECT_DOUBLE_EQ(v.scale, 1);
    ClipPtr stage = Clip::make();
    ClipPtr box = Clip::make();
    box->graphics().rect(10, 10, 20, 20, Color{0x00FF00, 1});
    stage->addChild(box);
    renderer->render(*stage);
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = renderer->readPixels(w, h);
    // Also guards the index below, which counts row by row: row 15 times the width, plus column
    // 15.
    ASSERT_EQ(pixels.size(), std::size_t(w) * h);
    // Point 15,15 lies inside the square from 10 to 30. The mask drops the top byte and compares
    // the colour alone.
    EXPECT_EQ(pixels[std::size_t(15) * w + 15] & 0xFFFFFF, 0x00FF00u);
    // Presenting comes after the reading, since SDL does not promise what the back buffer holds
    // afterwards.
    renderer->present();
}

// A plain TEST without the fixture, whose SetUp would force the dummy driver and make the window
// open after all.
TEST(RenderWindowFailure, NoDisplayGivesAnErrorInsteadOfAWindow) {
    const char* was = SDL_getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from SDL_getenv may no longer be valid once the
    // variable is set again.
    std::string previous = was ? was : ""; // empty: SDL picks its driver itself
    SDL_setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::create(false, error);
    // Restored before the checks, so that a failing check cannot leave the bad driver name to
    // later tests.
    SDL_setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

} // namespace
