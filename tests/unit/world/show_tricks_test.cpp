// The balloon trick, the crash and the finale, on their shipped art.
#include "services/Sounds.h"
#include "show_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using show_test::Show;

namespace {

class Tricks : public Show {
protected:
    // The trick's view with its wand already in Mr Bimlow's hand.
    void balloonsReady() {
        // The view takes its opening frame from this status, which saves playing the trick up to
        // the wand. The tap on the arm then leads from frame 4 to 5, and the wait lets the
        // balloons come out before one is popped.
        engine().makeStatus("balloon_frame", 4);
        room.show(11);
        ASSERT_EQ(object().currentFrame(), 4);
        tap("arm1");
        ASSERT_EQ(object().currentFrame(), 5);
        room.game.wait(0.8);
    }
    void pop(int n) { tap("b" + std::to_string(n)); }
    engine::stage::BalloonTrick& balloons() { return unit<engine::stage::BalloonTrick>(); }
    bool shown(int n) { return part("b" + std::to_string(n))->visible; }
};

TEST_F(Tricks, TheWandDroppedAwayFromTheHandGoesBack) {
    engine().makeStatus("balloon_frame", 3);
    room.show(11);
    platform::Clip& wand = *part("stokje");
    // Noted before the press, since the drag changes the wand's own x and y.
    const platform::Point home{wand.x, wand.y};
    const platform::Point from = *spotOn(wand);
    room.press(from);
    EXPECT_TRUE(engine().drag.dragging());
    room.game.send(platform::InputEvent::Type::PointerMove, {100, 100});
    // The wand follows the pointer over several steps, so it gets 20 of them before it is let go.
    room.game.steps(20);
    room.release({100, 100});
    room.game.wait(0.4);
    EXPECT_EQ(object().currentFrame(), 3);
    EXPECT_DOUBLE_EQ(wand.x, home.x);
    EXPECT_DOUBLE_EQ(wand.y, home.y);
    // Going back includes the depth: the wand must be the first child again, not left on top where
    // a drag may have put it.
    EXPECT_EQ(object().childIndex(&wand), 0);
}

TEST_F(Tricks, BalloonsPoppedOutOfOrderComeBack) {
    balloonsReady();
    pop(0);
    pop(1);
    EXPECT_EQ(balloons().popped(), 2);
    // b3 is out of turn, as b2 was due after b0 and b1. The count drops from 2 to 0 at once, and
    // all three balloons, the wrong one included, are visible again.
    pop(3);
    EXPECT_EQ(balloons().popped(), 0);
    EXPECT_TRUE(balloons().returning());
    for (int n : {0, 1, 3})
        EXPECT_TRUE(shown(n)) << "b" << n;
    pop(2); // ignored while they come back
    EXPECT_TRUE(shown(2));
    room.game.wait(0.8);
    EXPECT_FALSE(balloons().returning());
    pop(0);
    EXPECT_EQ(balloons().popped(), 1) << "the order starts again at b0";
    EXPECT_EQ(status("win"), 0);
}

TEST_F(Tricks, FiveBalloonsInOrderWinTheAct) {
    balloonsReady();
    for (int n = 0; n < 5; ++n)
        pop(n);
    // Frame, stored frame and win are all there right after the fifth pop; only the return to the
    // podium takes time.
    EXPECT_EQ(object().currentFrame(), 6);
    EXPECT_EQ(status("balloon_frame"), 6);
    EXPECT_EQ(status("win"), 1);
    room.game.wait(1.5);
    EXPECT_EQ(engine().currentPos, 10);
}

// The balloon trick's win is heard: the fifth balloon popped in order plays the trick's
// jingle, once, and no balloon before it does.
class BalloonJingle : public Tricks {
protected:
    static constexpr const char* kWinJingle = "Trick_Complete_Jingle2";
    static constexpr int kPopsToWin = 5;

    void SetUp() override {
        // The player is bound to this test's own runtime before the library is loaded into it.
        sounds().bind(room.game.runtime);
        ASSERT_TRUE(sounds().loadLibrary(BIMLOW_ASSET_DIR));
    }
    // Runs before the fixture is destroyed, so the player lets go of the runtime while it still
    // exists. It also runs when the ASSERT in SetUp has failed.
    void TearDown() override { sounds().unbind(); }

    int jingles() {
        // Counts over the whole list of cues, so the result is a running total: a second jingle on
        // the way back to the podium would make it 2.
        const auto& cues = sounds().cuesPlayed();
        return static_cast<int>(std::count(cues.begin(), cues.end(), kWinJingle));
    }
};

TEST_F(BalloonJingle, TheFifthBalloonInOrderPlaysTheWinJingleOnce) {
    balloonsReady();
    for (int n = 0; n < kPopsToWin - 1; ++n)
        pop(n);
    EXPECT_EQ(jingles(), 0) << "not before the last balloon";
    pop(kPopsToWin - 1);
    ASSERT_EQ(status("win"), 1);
    EXPECT_EQ(jingles(), 1);
    room.game.wait(1.5); // back on the podium
    EXPECT_EQ(jingles(), 1) << "the win is heard once";
}

TEST_F(Tricks, LeavingWhileTheBalloonsAreOutComesBackWithTheWandInHand) {
    balloonsReady();
    room.show(10);
    room.show(11);
    // The view comes back at frame 4, not at 5 where it was left, so the balloons must be called
    // out again. Here arm2 does it, where balloonsReady() uses arm1.
    EXPECT_EQ(object().currentFrame(), 4);
    tap("arm2");
    EXPECT_EQ(object().currentFrame(), 5);
    EXPECT_TRUE(shown(0));
}

TEST_F(Tricks, TheCrashedShowReplayedDropsTheMammothAndIsWon) {
    // This status decides what the balloon does after the same taps: with it the show goes on to
    // frame 10 and the mammoth, without it to the windows of frame 4, as in the next test.
    engine().makeStatus("bimlow_win");
    engine().makeStatus("bimlow_level", 13);
    room.show(33);
    tap("hoed");
    tap("arm1");
    room.game.wait(0.8);
    tap("ballon");
    EXPECT_EQ(object().currentFrame(), 10);
    room.game.wait(2.1);
    EXPECT_EQ(object().currentFrame(), 11);
    room.game.wait(0.3);
    EXPECT_EQ(object().currentFrame(), 12);
    ASSERT_TRUE(part("mammoth.slurf"));
    tapElsewhere();
    EXPECT_EQ(status("mammoth_end"), 1);
    EXPECT_EQ(status("win"), 1);
    room.game.wait(0.5);
    EXPECT_EQ(engine().currentPos, 10);
    // The curtain is still closed, so Mr Bimlow's clip keeps the finished act 13, and the
    // miniature in it stands at the frame the trick ended on.
    EXPECT_EQ(part("bimlow.crash")->currentFrame(), 12) << "the podium's miniature";
}

TEST_F(Tricks, TheCrashLeavesNoWayBackButTheWindows) {
    engine().makeStatus("bimlow_level", 13);
    room.show(33);
    tap("hoed");
    tap("arm1");
    room.game.wait(0.8);
    tap("ballon");
    EXPECT_EQ(object().currentFrame(), 4);
    EXPECT_DOUBLE_EQ(engine().pijlD.clip->alpha, 0);
    // A press sinks the top window's button; the release brings it back up.
    const platform::Point ok = *spotOn(*part("popup1.knop"));
    room.press(ok);
    EXPECT_EQ(part("popup1.knop")->currentFrame(), 2);
    // Let go away from the button, so the press does not count as a tap: the button rises, but the
    // window stays and the frame is still 4.
    room.release({80, 400});
    EXPECT_EQ(part("popup1.knop")->currentFrame(), 1);
    EXPECT_EQ(object().currentFrame(), 4);
    tap("popup1.knop");
    tap("popup2.knop");
    ASSERT_EQ(object().currentFrame(), 6);
    tap("popup3.knop");
    room.game.wait(0.5);
    EXPECT_EQ(engine().currentPos, 7);
    EXPECT_EQ(engine().getPrevious(7), 3);
    EXPECT_EQ(status("bimlow_win"), 1);
    EXPECT_EQ(status("bimlow_level"), 13);
    // No `win` was set on this way out, so showing the podium leaves the act where it was.
    room.show(10);
    EXPECT_EQ(status("bimlow_level"), 13) << "the crash is not a win";
}

class Finale : public Tricks {
protected:
    // The hole has grown and sweeps; it is put `fromMiddle` right of the middle.
    platform::Clip& sweepingHoleAt(double fromMiddle) {
        engine().makeStatus("bimlow_gat", 6);
        room.show(29);
        platform::Clip& gat = *part("gat");
        EXPECT_DOUBLE_EQ(gat.scaleX, 1);
        tapElsewhere();
        EXPECT_TRUE(unit<engine::stage::Finale>().holeMoving());
        room.game.wait(0.5);
        EXPECT_NE(gat.x, 220) << "it sweeps";
        // Placed by hand while it sweeps, with no wait before the press: any step in between would
        // move the hole off the chosen distance.
        gat.x = fromMiddle;
        room.press({80, 400});
        room.release({80, 400});
        EXPECT_FALSE(unit<engine::stage::Finale>().holeMoving());
        return gat;
    }
};

TEST_F(Finale, TheHoleStoppedNearTheMiddleSwallowsMrBimlow) {
    // 29 is just near enough; the next test stops the hole at 30 on the other side, which is
    // already too far.
    platform::Clip& gat = sweepingHoleAt(29);
    room.game.wait(0.6);
    EXPECT_DOUBLE_EQ(gat.x, 0);
    EXPECT_EQ(object().currentFrame(), 7);
    room.game.wait(0.6);
    EXPECT_EQ(object().currentFrame(), 8);
    EXPECT_EQ(status("bimlow_gat"), 8);
    room.game.wait(3);
    tap("ballon");
    room.game.wait(2.1);
    EXPECT_EQ(object().currentFrame(), 9);
    // The podium needs this status together with the win to end the show after act 20.
    EXPECT_EQ(status("last_level"), 1);
    EXPECT_EQ(engine().getProgress("walkthrough_office2"), 1);
    EXPECT_EQ(part("end_txt.txt")->textField()->plainText(), "THE END");
    tapElsewhere();
    room.game.wait(0.5);
    EXPECT_EQ(engine().currentPos, 10);
}

TEST_F(Finale, TheHoleStoppedFurtherAwayOnlyStops) {
    platform::Clip& gat = sweepingHoleAt(-30);
    room.game.wait(1);
    EXPECT_DOUBLE_EQ(gat.x, -30);
    EXPECT_EQ(object().currentFrame(), 6);
    tapElsewhere();
    EXPECT_TRUE(unit<engine::stage::Finale>().holeMoving()) << "the next tap starts it again";
}

TEST_F(Finale, TheGrowingHoleIgnoresTaps) {
    engine().makeStatus("bimlow_gat", 5);
    room.show(29);
    tap("blob");
    room.game.wait(0.8);
    ASSERT_EQ(object().currentFrame(), 6);
    // At a scale below 1 the hole is still growing and the tap must not start the sweep. This is
    // why sweepingHoleAt() checks for a scale of 1 first.
    EXPECT_LT(part("gat")->scaleX, 1);
    tapElsewhere();
    EXPECT_FALSE(unit<engine::stage::Finale>().holeMoving());
}

} // namespace
