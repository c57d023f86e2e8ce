/*
 * Runs whole scenario scripts against a small test game and compares the return code, the exact
 * report text, and the input events and logic steps the game recorded. A test that needs another
 * stage or host first sets a setUp hook, which changes the game before the script starts; it then
 * calls run and afterwards reads the game through app(). The expected numbers rest on 60 logic
 * steps per game second. The passed count rises for expect lines that hold, not for actions such
 * as tap or wait.
 */
#include "support/TestApp.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestApp;
using testing_support::TestSession;
using Type = InputEvent::Type;

namespace {

struct ScenarioRun : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so no game, hook or report text carries over
    // between tests; several runs inside one test do share s.
    TestSession s;

    std::vector<Point> at(Type type) { return s.app().positions(type); }
};

void expectNear(Point p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

} // namespace

TEST_F(ScenarioRun, TapPressesInsideTheNodeWithOneStepBetween) {
    EXPECT_EQ(
        s.run("tap stage.knoppen.knop\nexpect frame stage.lamp = 2\nexpect sound \"click\"\n"), 0)
        << s.out.str();
    EXPECT_EQ(s.out.str(), "2 passed, 0 failed\n");
    const auto& events = s.app().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event.type, Type::PointerDown);
    expectNear(events[0].event.position, 120, 110);
    EXPECT_EQ(events[1].event.type, Type::PointerUp);
    expectNear(events[1].event.position, 120, 110);
    // The game runs one step with the pointer down; press and release as separate lines run none.
    EXPECT_EQ(events[1].step - events[0].step, 1);
}

TEST_F(ScenarioRun, PressAndReleaseRunNoStep) {
    EXPECT_EQ(s.run("press 5 6\nrelease 7 8\nkey back\nkey fullscreen\n"), 0) << s.out.str();
    const auto& events = s.app().events;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].event.type, Type::PointerDown);
    expectNear(events[0].event.position, 5, 6);
    EXPECT_EQ(events[1].event.type, Type::PointerUp);
    expectNear(events[1].event.position, 7, 8);
    EXPECT_EQ(events[2].event.type, Type::Back);
    EXPECT_EQ(events[3].event.type, Type::FullscreenToggle);
    EXPECT_EQ(s.app().steps, 0);
}

TEST_F(ScenarioRun, APathIsPressedWhereItsShapeIsFilled) {
    // An L whose bounding box centre is outside the L.
    s.setUp = [](TestApp& app) {
        ClipPtr hook = Clip::make("haak");
        hook->x = 200;
        hook->y = 200;
        // In its own coordinates the box runs from 0 to 100 both ways, with its centre at (50,
        // 50). The L fills x 0 to 10 and y 90 to 100, so a press at that centre would miss it.
        hook->graphics().polygon({{0, 0}, {10, 0}, {10, 90}, {100, 90}, {100, 100}, {0, 100}},
                                 Color{0x000000, 1});
        app.knoppen->addChild(hook);
    };
    EXPECT_EQ(s.run("press stage.knoppen.haak\n"), 0) << s.out.str();
    ASSERT_EQ(at(Type::PointerDown).size(), 1u);
    Point p = at(Type::PointerDown)[0];
    EXPECT_TRUE(s.app().knoppen->child("haak")->hitTest(p)) << p.x << " " << p.y;
}

TEST_F(ScenarioRun, ANodeWithNothingFilledCannotBePressed) {
    s.setUp = [](TestApp& app) { app.knoppen->addChild(Clip::make("leeg")); };
    EXPECT_EQ(s.run("tap stage.knoppen.leeg\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 1: tap stage.knoppen.leeg -- stage.knoppen.leeg has no "
                           "filled point to press\n0 passed, 1 failed\n");
}

TEST_F(ScenarioRun, ButtonsAndSlotsComeFromTheHost) {
    s.setUp = [](TestApp& app) { app.host.buttons["play"] = app.knop.get(); };
    EXPECT_EQ(s.run("tap button \"play\"\nexpect sound \"click\"\ntap slot 1\n"), 1);
    EXPECT_EQ(s.out.str(),
              "FAIL line 3: tap slot 1 -- inventory not available yet\n1 passed, 1 failed\n");
}

TEST_F(ScenarioRun, DragMovesInStepsAndReleasesAtTheEnd) {
    EXPECT_EQ(s.run("drag 100 100 to 160 400 over 0.1\n"), 0) << s.out.str();
    std::vector<Point> moves = at(Type::PointerMove);
    // 0.1 s is 6 steps, so there are 6 moves. Each covers a sixth of the way, 60 / 6 = 10 across
    // and 300 / 6 = 50 down, which puts the first at (110, 150).
    ASSERT_EQ(moves.size(), 6u);
    expectNear(at(Type::PointerDown).at(0), 100, 100);
    expectNear(moves[0], 110, 150);
    expectNear(moves[5], 160, 400);
    expectNear(at(Type::PointerUp).at(0), 160, 400);
    EXPECT_EQ(s.app().steps, 6);
    const auto& events = s.app().events;
    // The first event is the down and the last the up, so both are left out. Move i is recorded at
    // step i - 1, which means the down and the first move share step 0.
    for (std::size_t i = 1; i + 1 < events.size(); ++i)
        EXPECT_EQ(events[i].step, static_cast<int>(i) - 1) << "a step after every move";
}

TEST_F(ScenarioRun, CircleTurnsClockwiseOnScreenAroundTheOrigin) {
    s.setUp = [](TestApp& app) {
        ClipPtr wheel = Clip::make("wiel");
        wheel->x = 400;
        wheel->y = 240;
        wheel->graphics().circle(0, 0, 60, Color{0x884400, 1});
        app.runtime().stage->addChild(wheel);
    };
    EXPECT_EQ(s.run("circle stage.wiel 90 radius 50 over 0.5\n"), 0) << s.out.str();
    expectNear(at(Type::PointerDown).at(0), 450, 240);
    // From the right of the centre, clockwise on screen (y down) goes down first.
    expectNear(at(Type::PointerUp).at(0), 400, 290);
    std::vector<Point> moves = at(Type::PointerMove);
    ASSERT_EQ(moves.size(), 30u);
    // The press is at angle 0, so the first move must already have turned. Over this quarter turn
    // atan2 rises from 0 to half pi without a jump, which makes a plain comparison enough.
    double last = 0;
    for (Point p : moves) {
        EXPECT_NEAR(std::hypot(p.x - 400, p.y - 240), 50, 1e-9);
        double angle = std::atan2(p.y - 240, p.x - 400);
        EXPECT_GT(angle, last);
        last = angle;
    }
}

TEST_F(ScenarioRun, CircleBackwardsWithNegativeDegrees) {
    EXPECT_EQ(s.run("circle 100 100 -90 over 0.1\n"), 0) << s.out.str();
    // Without a radius the default of 40 applies: the press is at x = 100 + 40, and a quarter turn
    // backwards ends above the centre at y = 100 - 40.
    expectNear(at(Type::PointerDown).at(0), 140, 100);
    expectNear(at(Type::PointerUp).at(0), 100, 60);
}

TEST_F(ScenarioRun, CircleStartsAtTheAngleGivenFrom) {
    EXPECT_EQ(s.run("circle 100 100 90 from -90 radius 20 over 0.1\n"), 0) << s.out.str();
    expectNear(at(Type::PointerDown).at(0), 100, 80); // straight above the centre
    expectNear(at(Type::PointerUp).at(0), 120, 100);  // a quarter turn on: to its right
}

TEST_F(ScenarioRun, WaitAndFramesRunLogicSteps) {
    EXPECT_EQ(s.run("wait 0.5\nframes 7\nwait 0.01\nmove 10 10\nwait 0\n"), 0) << s.out.str();
    // 0.5 s is 30 steps and frames adds 7. 0.01 s is just 0.6 of a step but still runs one; move
    // and wait 0 add one more between them.
    EXPECT_EQ(s.app().steps, 30 + 7 + 1 + 1);
    EXPECT_EQ(s.runtime.steps(), 39u);
    expectNear(at(Type::PointerMove).at(0), 10, 10);
}

// The first wait gives no time, so it can hold only because lamp is already on frame 1 and the
// check is made before a step runs.
TEST_F(ScenarioRun, WaitUntilRunsStepsTillTheCheckHolds) {
    // The test game's web answer (offline) arrives after its first step.
    EXPECT_EQ(s.run("wait 0 until frame stage.lamp = 1\n"
                    "wait 5 until text stage.bord = \"offline\"\n"),
              0)
        << s.out.str();
    EXPECT_GE(s.app().steps, 1);
    EXPECT_LE(s.app().steps, 3) << "no step after the check holds";
}

TEST_F(ScenarioRun, WaitUntilFailsWhenTheTimeIsUp) {
    EXPECT_EQ(s.run("wait 0.5 until frame stage.lamp = 3\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 1: wait 0.5 until frame stage.lamp = 3 -- frame is 1 "
                           "after 0.5 s\n0 passed, 1 failed\n");
    EXPECT_EQ(s.app().steps, 30);
}

TEST_F(ScenarioRun, GotoWaitsUntilTheViewSettles) {
    EXPECT_EQ(s.run("goto 4\nexpect position = 4\n"), 0) << s.out.str();
    EXPECT_EQ(s.app().steps, 3);
}

TEST_F(ScenarioRun, GotoRunsAtLeastOneStep) {
    s.setUp = [](TestApp& app) { app.host.settleSteps = 0; };
    EXPECT_EQ(s.run("goto 2\n"), 0) << s.out.str();
    EXPECT_EQ(s.app().steps, 1);
}

TEST_F(ScenarioRun, GotoRefusedByTheGameFailsTheLine) {
    EXPECT_EQ(s.run("goto 0\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 1: goto 0 -- there is no position 0\n0 passed, 1 failed\n");
}

TEST_F(ScenarioRun, GameTimeIsLimitedOverTheWholeRun) {
    EXPECT_EQ(s.run("wait 1800\nrestart\nwait 1800\nexpect position = 1\nframes 1\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 5: frames 1 -- the scenario ran past 3600 game seconds\n"
                           "1 passed, 1 failed\n");
}

TEST_F(ScenarioRun, AnEndlessWaitStopsAtTheLimit) {
    EXPECT_EQ(s.run("wait 1e300\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 1: wait 1e300 -- the scenario ran past 3600 game seconds\n"
                           "0 passed, 1 failed\n");
    // 1e300 seconds is more steps than a 64-bit integer can hold, so the limit has to cut the wait
    // off, after exactly 216000 steps.
    EXPECT_EQ(s.app().steps, 3600 * 60);
}

TEST_F(ScenarioRun, AGotoThatNeverSettlesStopsAtTheLimit) {
    s.setUp = [](TestApp& app) { app.host.settleSteps = -1; };
    EXPECT_EQ(s.run("# never arrives\ngoto 3\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 2: goto 3 -- position 3 did not settle within 3600 game "
                           "seconds\n0 passed, 1 failed\n");
}

TEST_F(ScenarioRun, KeepGoingSkipsWhatTheGameCannotRunButNotWhatFails) {
    EXPECT_EQ(s.run("keep going\ntap stage.nothing\ngoto 0\ntap stage.knoppen.knop\n"
                    "expect frame stage.lamp = 2\n"),
              0)
        << s.out.str();
    // The five lines include keep going itself. The missing node and the refused goto are skipped,
    // and the one step of the tap makes 1 / 60 = 0.0167 s.
    EXPECT_EQ(s.out.str(), "5 lines in 0.0167 game seconds, 2 skipped (the game could not run "
                           "them)\n1 passed, 0 failed\n");

    // Runs of one session append to the same stream, so it is emptied first. A check that does not
    // hold still fails the run in this mode.
    s.out.str("");
    EXPECT_EQ(s.run("keep going\ntap stage.nothing\nexpect frame stage.lamp = 3\n"), 1);
    EXPECT_TRUE(s.out.str().starts_with("FAIL line 3: expect frame stage.lamp = 3 -- frame is"))
        << s.out.str();
}

TEST_F(ScenarioRun, KeepGoingLimitsEachLineInsteadOfTheRun) {
    EXPECT_EQ(s.run("keep going\nwait 3000\nwait 3000\n"), 0) << s.out.str();
    s.out.str("");
    EXPECT_EQ(s.run("keep going\nwait 3601\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 2: wait 3601 -- the line ran past 3600 game seconds\n"
                           "0 passed, 1 failed\n");
    // A hook set between two runs takes effect because run starts a new game.
    s.setUp = [](TestApp& app) { app.host.settleSteps = -1; };
    EXPECT_EQ(s.run("keep going\ngoto 3\n"), 1) << "a view that never settles is no skip";
}

TEST_F(ScenarioRun, AFailedCheckStopsTheRunAtItsLine) {
    int rc = s.run("# lamp\n\ntap stage.knoppen.knop\nexpect frame stage.lamp = 2\n"
                   "   expect frame stage.lamp = 3   \ntap stage.knoppen.knop\n");
    EXPECT_EQ(rc, 1);
    // Blank and comment lines count towards the line number, and the text is shown without its
    // surrounding spaces.
    EXPECT_EQ(s.out.str(),
              "FAIL line 5: expect frame stage.lamp = 3 -- frame is 2\n1 passed, 1 failed\n");
    EXPECT_EQ(s.app().events.size(), 2u) << "nothing after the failed line runs";
}

TEST_F(ScenarioRun, ALineThatDoesNotParseFailsBeforeAnythingRuns) {
    EXPECT_EQ(s.run("tap stage.knoppen.knop\nexpect quit\nexpect lamp on\n"), 1);
    EXPECT_EQ(s.out.str(), "FAIL line 3: expect lamp on -- cannot parse: expected something to "
                           "check (status, screen, exists, text, sound, ...), found \"lamp\"\n"
                           "0 passed, 1 failed\n");
    EXPECT_TRUE(s.apps.empty()) << "the game is not even started";
}

TEST_F(ScenarioRun, RestartStartsANewGameOnAFreshStage) {
    EXPECT_EQ(s.run("give 3\nkey back\nexpect quit\nrestart\nexpect inventory lacks 3\n"), 0)
        << s.out.str();
    EXPECT_EQ(s.apps.size(), 2u);
    // The quit came from the old game; left standing, it would greet the new game as already
    // requested.
    EXPECT_FALSE(s.system.quitRequested());
    EXPECT_EQ(s.runtime.stage->numChildren(), 3) << "only the new game's clips";
    EXPECT_EQ(s.runtime.stage->child("knoppen"), s.app().knoppen.get());
}

// Because the game asks on its first step, a changed network setting shows after a restart, and
// the answer has to outlive that restart. The doubled backslash reaches the script as \n, which
// both the answer and the quoted text turn into a line break.
TEST_F(ScenarioRun, TheNetworkIsOffUntilAnAnswerIsSet) {
    // The test game asks for .../hello on its first step and shows the answer.
    int rc = s.run("frames 3\n"
                   "expect text stage.bord = \"offline\"\n"
                   "net answer example.test/hello Hi\\nthere\n"
                   "restart\n"
                   "frames 3\n"
                   "expect text stage.bord = \"Hi\\nthere\"\n"
                   "expect request contains \"example.test/hello\"\n"
                   "net offline\n"
                   "restart\n"
                   "frames 3\n"
                   "expect text stage.bord contains \"off\"\n");
    EXPECT_EQ(rc, 0) << s.out.str();
}

TEST_F(ScenarioRun, ScreenshotsNeedSomewhereToGo) {
    EXPECT_EQ(s.run("screenshot start\n"), 1);
    EXPECT_EQ(s.out.str(),
              "FAIL line 1: screenshot start -- no --screenshot-dir given\n0 passed, 1 failed\n");

    TestSession withDir;
    withDir.canScreenshot = true;
    EXPECT_EQ(withDir.run("screenshot start\nscreenshot end\n"), 0) << withDir.out.str();
    EXPECT_EQ(withDir.screenshots, (std::vector<std::string>{"start", "end"}));
}

TEST(ScenarioFile, RunsAFileAndReportsOneThatCannotBeRead) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "bimlow-scenario-file-test";
    fs::create_directories(dir);
    fs::path script = dir / "ok.scn";
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is read back.
    std::ofstream(script) << "# ok\nexpect screen = intro\n";

    TestSession s;
    EXPECT_EQ(runScenarioFile(script.string(), s.session, s.out), 0);
    EXPECT_EQ(s.out.str(), "1 passed, 0 failed\n");

    std::ostringstream missing, folder;
    EXPECT_EQ(runScenarioFile((dir / "nope.scn").string(), s.session, missing), 1);
    EXPECT_NE(missing.str().find("nope.scn: there is no such file"), std::string::npos)
        << missing.str();
    EXPECT_EQ(runScenarioFile(dir.string(), s.session, folder), 1);
    EXPECT_NE(folder.str().find("it is not a file"), std::string::npos) << folder.str();
    // The checks above are EXPECT, which do not leave the test, so this clean-up is reached even
    // when one of them fails.
    fs::remove_all(dir);
}
