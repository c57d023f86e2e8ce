// The window's game loop on a fake window and clock: frames only when something
// changed, waits instead of spinning, and a clean quit that lets the game save.
#include "platform/Application.h"
#include "platform/GameLoop.h"
#include "platform/QuitSignals.h"
#include "platform/ScenarioHost.h"
#include "support/HeadlessRuntime.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Time passes only by waiting; every wait is recorded.
class FakeWindow : public LoopWindow, public LoopClock {
public:
    double time = 0;
    double refresh = 60;
    int presents = 0;
    int waits = 0;
    // Events put here reach the loop at its next wait, and only once.
    std::vector<InputEvent> queued;
    bool exposeNext = false;

    void waitEvents(double seconds, WindowEvents& out) override {
        ++waits;
        // The whole wait passes at once, so the loop wakes exactly when it asked to. The queue is
        // cleared after the move because a moved-from vector isn't guaranteed to be empty, and
        // exchange makes an expose count for one wait only.
        time += seconds;
        out.input = std::move(queued);
        queued.clear();
        out.redraw = std::exchange(exposeNext, false);
    }
    int present(const Clip&, const Clip* overlay) override {
        ++presents;
        if (overlay) ++overlayPresents;
        return 1;
    }
    double refreshRate() const override { return refresh; }
    void idle() override { idles.push_back(time); }
    double now() override { return time; }
    int overlayPresents = 0;
    std::vector<double> idles;
};

// A game that runs a step function and counts what the loop told it.
class FakeGame : public Application, public ScenarioHost {
public:
    std::function<void(int)> onStep;
    int steps = 0, quits = 0, events = 0;
    void handle(const InputEvent&) override { ++events; }
    void step() override {
        // Counted before the call, so onStep sees 1 on the first step.
        ++steps;
        if (onStep) onStep(steps);
    }
    void quitting() override { ++quits; }
    ScenarioHost& scenarioHost() override { return *this; }
};

class GameLoopTest : public ::testing::Test {
protected:
    GameLoopTest() {
        ClipPtr box = Clip::make("box");
        box->graphics().rect(0, 0, 10, 10, Color{0xFF0000, 1});
        runtime().stage->addChild(box);
    }
    Runtime& runtime() { return headless.runtime; }
    // Relies on the constructor having added the box as the stage's first child.
    Clip& box() { return *runtime().stage->childAt(0); }
    // Runs the loop until `seconds` of fake time have passed.
    void runFor(double seconds, bool stats = false) {
        // The test's own step function is wrapped, not replaced, and runs first in each step. The
        // end is compared with the window's absolute time, so a second run in the same test needs
        // a window set back to 0.
        auto previous = game.onStep;
        game.onStep = [this, seconds, previous](int n) {
            if (previous) previous(n);
            if (window.time >= seconds) headless.system.quit();
        };
        // The fake is passed twice, once as the window and once as the clock, so that waiting on
        // the one moves the other.
        GameLoop loop(runtime(), game, window, window);
        loop.showStats(stats);
        loop.run();
    }

    testing_support::HeadlessRuntime<> headless;
    FakeWindow window;
    FakeGame game;
};

TEST_F(GameLoopTest, AStillStageIsDrawnOnceAndTheLoopWaitsForEachStep) {
    runFor(10);
    EXPECT_EQ(window.presents, 1);
    EXPECT_NEAR(game.steps, 600, 1);
    EXPECT_LE(window.waits, 602) << "no busy loop";
}

TEST_F(GameLoopTest, AnAnimatedStageDrawsAtTheDisplaysRateAndNoFaster) {
    for (double refresh : {60.0, 240.0, 30.0}) {
        SCOPED_TRACE(refresh);
        // A new window sets the time and the counts back to zero; with the old time, runFor would
        // quit at the first step.
        window = FakeWindow{};
        window.refresh = refresh;
        game.onStep = [this](int n) { box().x = n; }; // moves every step
        runFor(10);
        double perSecond = window.presents / 10.0;
        // Steps run at 60 a second, so a 240 Hz display still gets about 60 frames, and a 30 Hz
        // one about 30.
        EXPECT_NEAR(perSecond, std::min(refresh, 60.0), 1.5);
        game.onStep = nullptr;
        // The last run ended through a quit request, which must not carry over into the next loop.
        headless.system.clearQuit();
    }
}

TEST_F(GameLoopTest, AnExposedWindowIsDrawnAgain) {
    game.onStep = [this](int n) {
        // Step 120 is about 2 s in, and the stage itself never changes, so the second present can
        // only come from the expose.
        if (n == 120) window.exposeNext = true;
    };
    runFor(5);
    EXPECT_EQ(window.presents, 2);
}

TEST_F(GameLoopTest, AStageStillForASecondLetsTheWindowFreeWhatItNoLongerDraws) {
    game.onStep = [this](int n) {
        // The box moves once and then stays, which splits the run into two still spells. Having
        // just two idle calls after 10 s also shows that a long spell doesn't repeat the call.
        if (n == 300) box().x = 40; // one change at 5 s
    };
    runFor(10);
    ASSERT_EQ(window.idles.size(), 2u) << "once per still spell";
    EXPECT_NEAR(window.idles[0], GameLoop::kIdleSeconds, 0.05);
    EXPECT_NEAR(window.idles[1], 5 + GameLoop::kIdleSeconds, 0.05);
}

TEST_F(GameLoopTest, EveryWayOfQuittingTellsTheGameOnce) {
    // Each way is used from inside a step, so the loop is already running. By default SIGTERM and
    // SIGINT end the process, so the last two pass only if a handler is in place by then.
    const std::pair<const char*, std::function<void(FakeWindow&, Runtime&)>> ways[] = {
        {"the game's own exit", [](FakeWindow&, Runtime& r) { r.system.quit(); }},
        {"the window closed",
         [](FakeWindow& w, Runtime&) {
             w.queued.push_back({InputEvent::Type::Quit, {}});
         }},
        {"SIGTERM", [](FakeWindow&, Runtime&) { std::raise(SIGTERM); }},
        {"SIGINT", [](FakeWindow&, Runtime&) { std::raise(SIGINT); }},
    };
    for (const auto& [way, quit] : ways) {
        SCOPED_TRACE(way);
        headless.system.clearQuit();
        game.quits = 0;
        game.onStep = [this, q = quit](int) { q(window, runtime()); };
        GameLoop loop(runtime(), game, window, window);
        loop.run();
        EXPECT_EQ(game.quits, 1);
    }
    // Leaves no raised signal on record for a later test in the same process.
    QuitSignals::clear();
}

TEST_F(GameLoopTest, TheStatsOverlayIsDrawnAboveEveryFrameAndGoesQuietOnAStillStage) {
    runFor(10, true);
    // Equal counts mean that no frame was drawn without the overlay. The box doesn't move here, so
    // the presents after the first come from the overlay's text, and 10 in 10 s allows one a
    // second on average.
    EXPECT_EQ(window.overlayPresents, window.presents);
    EXPECT_GT(window.presents, 1) << "its own text changes";
    EXPECT_LE(window.presents, 10) << "renewed at most twice a second, and only when it reads anew";
}

} // namespace

// A browser turns the loop once per animation frame: a turn never waits, the game
// still gets its 60 steps per second, a still stage is drawn once, and the game saves
// once when the host finishes after the last turn.
TEST_F(GameLoopTest, AHostDrivenLoopNeverWaitsAndKeepsTheGamesPace) {
    GameLoop loop(runtime(), game, window, window);
    for (int frame = 1; frame <= 1440; ++frame) { // 10 s of a fast display's frames
        ASSERT_TRUE(loop.turn(false));
        window.time = frame / 144.0;
    }
    EXPECT_DOUBLE_EQ(window.time, 10) << "a turn without wait lets no time pass";
    EXPECT_NEAR(game.steps, 600, 1);
    EXPECT_EQ(window.presents, 1);
    headless.system.quit();
    EXPECT_FALSE(loop.turn(false));
    EXPECT_EQ(game.quits, 0);
    loop.finish();
    EXPECT_EQ(game.quits, 1);
}
