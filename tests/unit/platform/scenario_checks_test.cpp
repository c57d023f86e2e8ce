/*
 * Runs short scenario scripts against a small test game and checks the verdict of each as well as
 * the wording of its failures. Most tests go through two helpers: one expects a script to pass,
 * the other expects its last line to fail and hands back the explanation printed for it. Both
 * start a new TestSession per call, so game state and counts do not leak from one script to the
 * next. An optional set-up function arranges the game, for instance by hiding a clip or adding a
 * root. The print test runs its session directly, because it compares the whole output.
 */
#include "platform/Trace.h"
#include "support/TestApp.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestApp;
using testing_support::TestSession;

namespace {

using GameSetUp = std::function<void(TestApp&)>;

// Runs a script that must pass every check.
void passes(const std::string& script, const GameSetUp& setUp = {}) {
    TestSession s;
    s.setUp = setUp;
    // A run returns 0 when nothing failed. The script and its output are shown on a mismatch,
    // since the failing line is named there.
    EXPECT_EQ(s.run(script), 0) << script << s.out.str();
}

// Runs a script that must fail at its last line; returns what that line found instead.
std::string failure(const std::string& script, const GameSetUp& setUp = {}) {
    TestSession s;
    s.setUp = setUp;
    EXPECT_EQ(s.run(script), 1);
    std::string out = s.out.str();
    // Each script line ends in a newline, so the number of newlines is the number of the last
    // line. A script without its final newline would make this one too low.
    long lines = std::count(script.begin(), script.end(), '\n');
    std::string fail = "FAIL line " + std::to_string(lines) + ": ";
    std::size_t start = out.find(fail);
    // Trouble in finding the text is returned as text too, so the caller's EXPECT_EQ shows the
    // full output next to what it expected.
    if (start == std::string::npos) return "no \"" + fail + "\" in: " + out;
    std::size_t dash = out.find(" -- ", start), end = out.find('\n', start);
    // A separator beyond the end of this line belongs to some later line and does not count.
    if (dash == std::string::npos || end < dash) return "no found-instead text in: " + out;
    // Exactly one failure in the summary shows that the earlier lines went through.
    EXPECT_TRUE(out.ends_with(" passed, 1 failed\n")) << out;
    // Skips the four characters of " -- ". A line ending in " -- status level is 3" gives "status
    // level is 3".
    return out.substr(dash + 4, end - dash - 4);
}

} // namespace

TEST(ScenarioCheck, StoresCompareAndMissingKeysReadZero) {
    passes("set status level 3\n"
           "expect status level = 3\nexpect status level >= 3\nexpect status level < 4\n"
           "expect status level != 2\nexpect progress nothing = 0\n");
    EXPECT_EQ(failure("set status level 3\nexpect status level > 3\n"), "status level is 3");
    // The key was never set and reads 0, and 0 is not below or equal to -1.
    EXPECT_EQ(failure("expect setting volume <= -1\n"), "setting volume is 0");
}

TEST(ScenarioCheck, WhatTheGameCannotAnswerFailsWithItsReason) {
    EXPECT_EQ(failure("expect music = 1\n"), "sound service not available yet");
    // A pop-up that cannot be asked about is not the same as no pop-up, so even "none" fails.
    EXPECT_EQ(failure("expect popup = none\n"), "popup not available yet");
    EXPECT_EQ(failure("print position\ngive 2\nexpect slot 1 = 2\n"),
              "inventory not available yet");
    // A root that cannot be had is no proof that a path below it is missing.
    EXPECT_EQ(failure("expect missing world.d1\n"), "world not available yet");
}

TEST(ScenarioCheck, ExistsAndMissing) {
    passes("expect missing stage.knoppen.deur\nexpect exists stage.knoppen.knop\n"
           "expect exists stage\n");
    EXPECT_EQ(failure("expect exists stage.knoppen.deur\n"),
              "path stage.knoppen.deur not found (no child \"deur\" in stage.knoppen)");
    EXPECT_EQ(failure("expect missing stage.knoppen\n"), "stage.knoppen exists");
    // The walk stops at the first name it cannot find, so the message names "kap" and not "glas".
    EXPECT_EQ(failure("expect frame stage.lamp.kap.glas = 1\n"),
              "path stage.lamp.kap.glas not found (no child \"kap\" in stage.lamp)");
}

TEST(ScenarioCheck, RootsFromTheHost) {
    GameSetUp withWorld = [](TestApp& app) {
        app.host.roots["world"] = app.knoppen.get();
        // A root that is present but null counts as known and empty: a path below it is properly
        // missing. A root absent from the map fails with "not available yet" instead.
        app.host.roots["popup"] = nullptr; // no pop-up open
    };
    // world.knop and stage.knoppen.knop are the same clip here, so a tap through the host's root
    // plays the same click.
    passes("expect exists world.knop\nexpect missing popup.knop\ntap world.knop\n"
           "expect sound \"click\"\n",
           withWorld);
    EXPECT_EQ(failure("tap popup.knop\n", withWorld), "path popup.knop not found (popup is empty)");
}

TEST(ScenarioCheck, VisibleNeedsEveryAncestorShownAndTheStage) {
    passes("expect visible stage.knoppen.knop\n");
    EXPECT_EQ(failure("expect hidden stage.knoppen.knop\n"), "stage.knoppen.knop is visible");

    GameSetUp hiddenParent = [](TestApp& app) { app.knoppen->visible = false; };
    passes("expect hidden stage.knoppen.knop\n", hiddenParent);
    // The knop itself is shown; the message names the ancestor that hides it.
    EXPECT_EQ(failure("expect visible stage.knoppen.knop\n", hiddenParent),
              "stage.knoppen.knop is hidden (knoppen has visible false)");
    EXPECT_EQ(
        failure("expect visible stage.knoppen.knop\n", [](TestApp& app) { app.knop->alpha = 0; }),
        "stage.knoppen.knop is hidden (knop has alpha 0)");

    // The clip has a drawing and nothing hides it, so being off the stage is the one reason left.
    // The set-up function keeps its own ClipPtr, while the host gets the bare pointer from get().
    ClipPtr detached = Clip::make("los");
    detached->graphics().rect(0, 0, 10, 10, Color{0x000000, 1});
    GameSetUp offStage = [detached](TestApp& app) { app.host.roots["popup"] = detached.get(); };
    passes("expect hidden popup\n", offStage);
    EXPECT_EQ(failure("expect visible popup\n", offStage),
              "popup is hidden (it is not on the stage)");
    // A path that does not exist is an error for a hidden check, so a misspelt name cannot pass as
    // hidden.
    EXPECT_EQ(failure("expect hidden stage.knoppen.deur\n"),
              "path stage.knoppen.deur not found (no child \"deur\" in stage.knoppen)");
}

TEST(ScenarioCheck, TextOfTheNodeOrItsOneTextChild) {
    passes("expect text stage.bord = \"waiting\"\nexpect text stage.bord contains \"ait\"\n");
    EXPECT_EQ(failure("expect text stage.bord = \"wait\"\n"), "text is \"waiting\"");
    EXPECT_EQ(failure("expect text stage.knoppen = \"x\"\n"), "stage.knoppen has no text field");
    // The check compares the text as shown, without its markup: "<b>Go</b> on" reads "Go on".
    passes("expect text stage.knoppen.knop = \"Go on\"\n",
           [](TestApp& app) { app.knop->makeTextField().setText("<b>Go</b> on"); });
    EXPECT_EQ(failure("expect text stage.bord contains \"x\"\n",
                      [](TestApp& app) {
                          // With a second text child the check cannot tell which one is meant, so
                          // it fails rather than take the first.
                          ClipPtr second = Clip::make("tweede");
                          second->makeTextField().setText("x");
                          app.bord->addChild(second);
                      }),
              "stage.bord has 2 text fields among its children");
}

TEST(ScenarioCheck, FramesAndProperties) {
    // 100.005 differs from 100 by 0.005, inside the default tolerance of 0.01. The value 101 with
    // tolerance 1 is off by exactly 1, so the limit itself still passes, and a tolerance of 0
    // accepts an exact match.
    passes("expect frame stage.lamp = 1\nexpect prop stage.knoppen.knop x = 100.005\n"
           "expect prop stage.knoppen.knop y = 101 ~ 1\nexpect prop stage.lamp alpha = 1\n"
           "expect prop stage.lamp scaleX = 1\nexpect prop stage.lamp rotation = 0 ~ 0\n");
    EXPECT_EQ(failure("expect frame stage.lamp = 3\n"), "frame is 1");
    EXPECT_EQ(failure("expect prop stage.knoppen.knop x = 101\n"), "x is 100");
    EXPECT_EQ(failure("expect prop stage.knoppen.knop rotation = 90\n",
                      [](TestApp& app) { app.knop->rotation = 45.5; }),
              "rotation is 45.5");
}

TEST(ScenarioCheck, SoundsCountSinceTheLastSoundCheck) {
    // The passed check for no "boom" leaves the click to be found by the next line. Finding the
    // click starts a new count, so right after it "click" counts as not played until the second
    // tap.
    passes("tap stage.knoppen.knop\nexpect no sound \"boom\"\nexpect sound \"click\"\n"
           "expect no sound \"click\"\ntap stage.knoppen.knop\nexpect sound \"click\"\n");
    EXPECT_EQ(failure("tap stage.knoppen.knop\nexpect sound \"click\"\nexpect sound \"click\"\n"),
              "\"click\" not played since line 2 (played: none)");
    EXPECT_EQ(failure("tap stage.knoppen.knop\nexpect no sound \"click\"\n"),
              "\"click\" was played since the start");
    EXPECT_EQ(failure("tap stage.knoppen.knop\nrestart\nexpect sound \"click\"\n"),
              "\"click\" not played since line 2 (played: none)");
    // A long list is cut to its last four cues: of six, "a" and "b" become "2 more".
    EXPECT_EQ(failure("expect sound \"z\"\n",
                      [](TestApp& app) { app.host.cues = {"a", "b", "c", "d", "e", "f"}; }),
              "\"z\" not played since the start (played: ... 2 more, \"c\", \"d\", \"e\", \"f\")");
}

TEST(ScenarioCheck, ScreensAndInventory) {
    passes("expect screen = intro\nopen credits\nexpect screen = credits\n"
           "give 5\nexpect inventory has 5\nexpect inventory lacks 6\n");
    EXPECT_EQ(failure("expect screen = menu\n"), "screen is intro");
    EXPECT_EQ(failure("expect inventory has 6\n"), "item 6 is not held");
    EXPECT_EQ(failure("give 5\nexpect inventory lacks 5\n"), "item 5 is held");
    EXPECT_EQ(failure("expect balloon = none\n"), "balloon not available yet");
}

TEST(ScenarioCheck, RecordedOutsideEffects) {
    GameSetUp shop = [](TestApp& app) {
        app.runtime().system.openUrl("https://example.test/shop");
    };
    passes("expect url contains \"/shop\"\n", shop);
    EXPECT_EQ(failure("expect url contains \"cart\"\n", shop),
              "no link opened contains \"cart\" (links: \"https://example.test/shop\")");
    passes("frames 1\nexpect request contains \"hello\"\n");
    EXPECT_EQ(failure("frames 1\nexpect request contains \"score\"\n"),
              "no web request contains \"score\" (requests: \"http://example.test/hello\")");
    // Written before any session exists and still found by the script, so the trace is kept
    // outside the session.
    trace("scenario check marker 42");
    passes("expect trace contains \"marker 42\"\n");
    passes("key back\nexpect quit\n");
    EXPECT_EQ(failure("expect quit\n"), "the game did not ask to quit");
}

TEST(ScenarioCheck, TheFocusIsTheNodeOrBelowItAndThePointerWithinItsTolerance) {
    GameSetUp focusOnKnop = [](TestApp& app) {
        app.host.focused = app.knoppen->child("knop");
        app.host.drawnPointer = Point{120, 110};
    };
    // The focus on the knop also satisfies its parent. The pointer at 120,110 is 5 off on both
    // axes from 125,105 and passes with tolerance 5, so the axes are judged separately; the
    // straight distance would be about 7.07.
    passes("expect focus stage.knoppen.knop\nexpect focus stage.knoppen\n"
           "expect pointer 120 110\nexpect pointer 125 105 ~ 5\n",
           focusOnKnop);
    EXPECT_EQ(failure("expect focus stage.lamp\n", focusOnKnop),
              "the focus is on stage.knoppen.knop");
    // Off by 2, where a check without "~" allows 1.
    EXPECT_EQ(failure("expect pointer 122 110\n", focusOnKnop), "the pointer is at 120 110");
    EXPECT_EQ(failure("expect focus stage.knoppen\n"), "nothing is focused");
    // Without a drawn pointer the check fails even for 0 0, so no pointer is not taken for one in
    // the corner.
    EXPECT_EQ(failure("expect pointer 0 0\n"), "no pointer");
}

TEST(ScenarioCheck, PrintShowsStoresNodesAndTrees) {
    TestSession s;
    EXPECT_EQ(s.run("print stage.knoppen.knop\nprint tree stage.knoppen\nprint status level\n"
                    "print screen\n"),
              0);
    // Printing is not a check, so the summary stays at 0 passed. In the tree each level is
    // indented by two spaces.
    EXPECT_EQ(s.out.str(), "stage.knoppen.knop: x=100 y=100 scaleX=1 scaleY=1 rotation=0 alpha=1 "
                           "visible=true frame=1/1 children=0\n"
                           "knoppen frame 1/1\n"
                           "  knop frame 1/1\n"
                           "status level = 0\n"
                           "screen = intro\n"
                           "0 passed, 0 failed\n");
    // A print of a path that does not exist does count as a failure.
    EXPECT_EQ(failure("print tree stage.nergens\n"),
              "path stage.nergens not found (no child \"nergens\" in stage)");
}
