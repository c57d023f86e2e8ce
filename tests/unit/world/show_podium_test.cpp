// The podium: the announcement of a new game, the curtain, the glitches of acts 4, 7, 9
// and 11, the act counter and the act selection after the game has ended.
#include "engine/wereld1Routes.h"
#include "show_fixture.h"

#include <gtest/gtest.h>
#include <string>

using show_test::Show;

namespace {

// Needs no set-up of its own: the fixture leaves a fresh game on view 10, so these first checks
// also pin down the state from which the announcement starts.
TEST_F(Show, ANewGameAnnouncesTheShowThenOpensTheCurtainByItself) {
    EXPECT_EQ(engine().currentPos, 10);
    EXPECT_EQ(status("bimlow_level"), 1);
    EXPECT_EQ(engine().getProgress("walkthrough_level1"), 1);
    EXPECT_TRUE(visit().geblokt);
    EXPECT_EQ(part("txt")->currentFrame(), 2);

    struct Line {
        double at;
        const char* key;
    };
    double now = 1; // the fixture has run one second of the view
    for (Line line : {Line{1.5, "Mr_Pellam0"}, Line{3.5, "Mr_Pellam1"}, Line{7.5, "Mr_Pellam2"},
                      Line{11.5, "Mr_Pellam3"}}) {
        // The times in the list count from the start of the view, while wait() adds to the clock,
        // so only the difference is waited: 0.5, 2, 4 and 4 seconds.
        room.game.wait(line.at - now);
        now = line.at;
        EXPECT_EQ(engine().balloons->shownKey(), line.key) << "at " << line.at << " s";
        tapElsewhere(); // ignored while the narrator speaks
        tap("bimlow");
        EXPECT_EQ(object().currentFrame(), 1);
        EXPECT_EQ(status("first_level"), 0);
    }
    // `now` still holds 11.5 from the last line, so this waits 2.5 s. By then the block is lifted
    // and frame 2 is reached without a tap; the acts below need one.
    room.game.wait(14 - now);
    EXPECT_FALSE(visit().geblokt);
    EXPECT_EQ(status("first_level"), 1);
    EXPECT_EQ(object().currentFrame(), 2);
    EXPECT_EQ(engine().storedFrame(10, 1), 2);
    room.game.wait(3.5);
    EXPECT_NEAR(part("gordijn1")->x, -200, 1e-9);
    EXPECT_NEAR(part("gordijn2")->x, 200, 1e-9);
    EXPECT_TRUE(part("bimlow.balloons"));
}

TEST_F(Show, TheTestingSettingSkipsTheAnnouncementAndKeepsTheShortcuts) {
    // Set before the view is shown again, because the checks below expect the result straight
    // after the set-up, with no wait in between.
    engine().makeSetting("testingMode", 1);
    room.show(10);
    EXPECT_EQ(status("first_level"), 1);
    EXPECT_FALSE(visit().geblokt);
    ASSERT_TRUE(part("endKnop"));
    EXPECT_TRUE(part("endKnop")->visible);
    tap("endKnop");
    room.game.wait(0.5);
    EXPECT_EQ(engine().currentPos, 7);
    EXPECT_EQ(status("bimlow_win"), 1);
    EXPECT_EQ(engine().getPrevious(7), 3);
    EXPECT_EQ(engine().getPrevious(10), 7);
}

TEST_F(Show, TheShortcutsAreHiddenAndOutOfReachInAGame) {
    podiumAt(2);
    for (const char* name : {"endKnop", "endKnop2", "endKnop3"}) {
        ASSERT_TRUE(part(name));
        EXPECT_FALSE(part(name)->visible);
        // Being invisible is only half of it: the button must also lie far above the stage, so
        // that a tap at its usual place cannot land on it.
        EXPECT_LT(part(name)->y, -900);
    }
}

TEST_F(Show, TheCurtainWaitsForItsClosingAndTheActCard) {
    // Back from a won trick: the curtain closes and the next act is announced.
    engine().makeStatus("first_level");
    engine().makeStatus("bimlow_level", 5);
    engine().makeStatus("win");
    engine().setOtherFrame(1, 2, 10);
    // The statuses above must be in place before this call, since showing the view is what takes
    // the win. Level 5 becomes 6 at once, and `win` falls back to 0 so that the next visit does
    // not count it again.
    room.show(10);
    EXPECT_EQ(status("bimlow_level"), 6);
    EXPECT_EQ(status("win"), 0);
    EXPECT_EQ(engine().getProgress("walkthrough_level6"), 1);
    EXPECT_EQ(object().currentFrame(), 1);
    EXPECT_EQ(part("bimlow")->currentFrame(), 5) << "the finished act until the curtain opens";

    tapElsewhere(); // still closing
    EXPECT_EQ(object().currentFrame(), 1);
    // At 2.2 s the halves already meet at x = 0, but the card is not yet at full alpha and the tap
    // below still leaves frame 1. Only after 3.2 s in all does a tap open the curtain.
    room.game.wait(2.2); // closed, the card still fading in
    EXPECT_DOUBLE_EQ(part("gordijn1")->x, 0);
    EXPECT_LT(part("txt.act_txt")->alpha, 1);
    tapElsewhere();
    EXPECT_EQ(object().currentFrame(), 1);
    room.game.wait(1);
    EXPECT_EQ(part("txt.act_txt.binnen")->textField()->plainText(), "ACT 6");
    tapElsewhere();
    EXPECT_EQ(object().currentFrame(), 2);
    EXPECT_EQ(part("bimlow")->currentFrame(), 6);
}

TEST_F(Show, MrBimlowLeadsToTheTrickOnlyOnceTheCurtainIsWellOpen) {
    podiumAt(2);
    tapElsewhere();
    room.game.wait(0.5 + 0.4); // the halves are on their way, not yet past -100
    // Guards the test itself: had the half already passed -100, the refused tap below would say
    // nothing about a curtain that is not open far enough.
    ASSERT_GT(part("gordijn1")->x, -100);
    tap("bimlow");
    room.game.wait(0.5);
    EXPECT_EQ(engine().currentPos, 10);
    // With the waits above this makes 3.4 s since the opening tap, and the very same tap on Mr
    // Bimlow is now accepted.
    room.game.wait(2);
    tap("bimlow");
    room.game.wait(0.5);
    EXPECT_EQ(engine().currentPos, 16) << "act 2 is the hats";
}

TEST_F(Show, ActNineBringsTheMugWhichSlidesBackOnATap) {
    podiumAt(9);
    tapElsewhere();
    EXPECT_TRUE(part("koffie")->visible);
    EXPECT_TRUE(visit().gek);
    // Taken from the visit and not written as a number, so the check after the slide back holds
    // wherever the mug starts. It must hold a value by now, as it is dereferenced.
    const double start = *visit().koffieStartX;
    room.game.wait(3.2);
    EXPECT_DOUBLE_EQ(part("koffie")->x, 100);
    EXPECT_GT(part("koffie.hand")->x, 400) << "the hand has let go of the mug";
    tap("koffie");
    room.game.wait(1.1);
    EXPECT_DOUBLE_EQ(part("koffie")->x, start);
    EXPECT_EQ(object().currentFrame(), 1);
    // Sending the mug away does not open the curtain as well. The first tap brought the mug, the
    // second removed it, and only this third one reaches the curtain.
    tapElsewhere();
    EXPECT_EQ(object().currentFrame(), 2);
}

TEST_F(Show, ActSevenOnlyListensToTheLandedFly) {
    podiumAt(7);
    tapElsewhere();
    platform::Clip& fly = *part("vlieg");
    EXPECT_TRUE(fly.visible);
    EXPECT_EQ(fly.currentFrame(), 2);
    tap("vlieg"); // still flying
    EXPECT_FALSE(visit().vliegWeg);
    room.game.wait(3.1);
    EXPECT_EQ(fly.currentFrame(), 1);
    tapElsewhere();
    EXPECT_EQ(object().currentFrame(), 1) << "nothing else while the fly is there";
    // The landed fly takes this tap: `vliegWeg` is set and its clip returns to frame 2, the one it
    // had in flight. With the flag set, the next tap elsewhere opens the curtain.
    tap("vlieg");
    EXPECT_TRUE(visit().vliegWeg);
    EXPECT_EQ(fly.currentFrame(), 2);
    tapElsewhere();
    EXPECT_EQ(object().currentFrame(), 2);
}

TEST_F(Show, ActElevenNeedsTwoTapsOnTheErrorScreenForTheHand) {
    podiumAt(11);
    tapElsewhere();
    platform::Clip& screen = *part("error_scherm");
    EXPECT_TRUE(screen.visible);
    room.game.wait(3);
    EXPECT_EQ(visit().errorLines, 9);
    EXPECT_NE(part("error_scherm.txt")->textField()->text().find("error#098120938213"),
              std::string::npos);
    tap("error_scherm");
    EXPECT_FALSE(part("hand")->visible);
    tap("error_scherm");
    EXPECT_TRUE(part("hand")->visible);
    // The second tap only brings the hand. The screen is still there 1.1 s later and gone by 1.4
    // s, so its closing follows the hand's movement and not the tap itself.
    room.game.wait(1.1);
    EXPECT_TRUE(screen.visible);
    room.game.wait(0.3);
    EXPECT_FALSE(screen.visible) << "the key press closed it";
}

TEST_F(Show, ActFourDropsThePaperPropFirst) {
    podiumAt(4);
    tapElsewhere();
    EXPECT_TRUE(part("prop")->visible);
    EXPECT_EQ(object().currentFrame(), 1);
    // No wait comes before this tap: the prop takes exactly one tap, and the next one opens the
    // curtain even if it follows at once.
    tapElsewhere();
    EXPECT_EQ(object().currentFrame(), 2);
}

TEST_F(Show, TheStickInTheLaptopMovesAnEarlyShowOnToActFourteen) {
    struct Case {
        int act, shown;
    };
    // Acts 5 and 13 lie before 14 and are moved on to it, 13 being the last that can be. Act 16 is
    // already past it and stays, so the stick never sends a show back.
    for (Case c : {Case{5, 14}, Case{13, 14}, Case{16, 16}}) {
        // Set in each round, so that no case depends on what the set-up before it left of the
        // status.
        engine().makeStatus("usb_in");
        podiumAt(c.act);
        EXPECT_EQ(status("bimlow_level"), c.shown) << "act " << c.act;
        EXPECT_EQ(part("bimlow")->currentFrame(), c.shown);
    }
}

TEST_F(Show, TheLastWinEndsTheShowAtTheFakeEnding) {
    engine().makeStatus("first_level");
    engine().makeStatus("bimlow_level", 20);
    engine().makeStatus("last_level");
    engine().makeStatus("win");
    engine().setOtherFrame(1, 2, 10);
    // Level 20 plus the win gives 21, one past the last act. There is no card to announce, hence
    // the `txt` alpha of 0, and view 81 follows without a tap.
    room.show(10);
    EXPECT_EQ(status("bimlow_level"), 21);
    EXPECT_EQ(status("end_bimlow"), 1);
    EXPECT_DOUBLE_EQ(part("txt")->alpha, 0);
    room.game.wait(2.6);
    EXPECT_EQ(engine().currentPos, 81);
}

TEST_F(Show, ATrickLeftByTheBackArrowWithItsWinIsStillTaken) {
    podiumAt(2);
    tapElsewhere();
    room.game.wait(3.6);
    tap("bimlow");
    room.game.wait(0.5);
    ASSERT_EQ(engine().currentPos, 16);
    engine().makeStatus("win"); // the hats trick waits for a last tap
    // The arrow's own origin, turned into a point on the screen. Pressing and releasing there goes
    // through the arrow, which a direct room.show(10) would bypass.
    const platform::Point back = engine().pijlD.clip->localToGlobal({0, 0});
    room.press(back);
    room.release(back);
    room.game.wait(0.5);
    ASSERT_EQ(engine().currentPos, 10);
    EXPECT_EQ(status("bimlow_level"), 3);
    EXPECT_EQ(status("win"), 0);
    EXPECT_EQ(object().currentFrame(), 1);
}

TEST_F(Show, AfterTheGameTheActSelectionPlaysAnyActAfresh) {
    const char* cleared[] = {"balloon_frame", "bimlow_gat",      "mammoth_end",     "win",
                             "hat_fallen4",   "ketting3",        "wisselaar_lamp2", "lamp_on32",
                             "tellen_stap",   "spiegel_selected"};
    // Each key gets a value other than 0, so the zeros checked after the choice can only come from
    // the clearing.
    for (const char* key : cleared)
        engine().makeStatus(key, 4);
    // Round brackets make this three elements of value 1; braces would make the two elements 3 and
    // 1.
    engine().makeStatusArray("pigeon_notes", std::make_shared<std::vector<int>>(3, 1));
    engine().makeStatus("bimlow_win");
    engine().makeStatus("end_bimlow");
    engine().makeProgress("game_ended");
    engine().setOtherFrame(1, 2, 10); // back from the last act played
    podiumAt(21);
    EXPECT_EQ(object().currentFrame(), 1);
    EXPECT_FALSE(part("txt")->visible);
    ASSERT_TRUE(part("levelselect"));
    room.game.wait(1.5);
    EXPECT_DOUBLE_EQ(part("levelselect")->alpha, 1);
    // The buttons count from 0 and the acts from 1: knop7 shows frame 8, and the tap on knop2
    // below sets level 3.
    EXPECT_EQ(part("levelselect.knop7")->currentFrame(), 8);
    EXPECT_FALSE(part("levelselect.knop7.rondje")->visible);
    EXPECT_TRUE(engine().pijlD.shown()) << "the podium has a back arrow now";

    tap("levelselect.knop2");
    for (const char* key : cleared)
        EXPECT_EQ(status(key), 0) << key;
    EXPECT_TRUE(engine().getStatusArray("pigeon_notes")->empty());
    // The outcome of the game survives the clearing. Without these two the replayed act would look
    // like one of an unfinished game.
    EXPECT_EQ(status("bimlow_win"), 1);
    EXPECT_EQ(status("end_bimlow"), 1);
    EXPECT_EQ(status("bimlow_level"), 3);
    EXPECT_TRUE(visit().gekozen);
    EXPECT_EQ(object().currentFrame(), 2);
    room.game.wait(3.6);
    EXPECT_DOUBLE_EQ(part("gordijn1")->x, -200);
    EXPECT_EQ(part("bimlow")->currentFrame(), 3);
    tap("bimlow");
    room.game.wait(0.5);
    EXPECT_EQ(engine().currentPos, 12) << "act 3 is the cards";
}

TEST_F(Show, TheActLabelFollowsTheLanguage) {
    struct Case {
        int language;
        const char* label;
    };
    const int before = language().languageNum();
    for (Case c : {Case{0, "ACT 7"}, Case{10, "7 ACT"}, Case{12, "\u7b2c7\u5e55"},
                   Case{2, "\u7b2c7\u5e55"}, Case{18, "\u7b2c7\u5e55"}}) {
        language().setLanguageNum(c.language);
        EXPECT_EQ(engine::stage::actLabel(language(), 7), c.label) << "language " << c.language;
    }
    // Puts the language back so that nothing later runs in language 18, the last case. The checks
    // in the loop are EXPECTs, which do not end the test, so a wrong label still leads here.
    language().setLanguageNum(before);
}

} // namespace

namespace {

// Each act's frame of Mr Bimlow's clip holds one miniature that a trick declares, so the
// order in which a tap and the set-up look for them decides nothing.
TEST_F(Show, EachActShowsOneDeclaredMiniature) {
    platform::Clip& bimlow = *part("bimlow");
    for (int act = 1; act <= 20; ++act) {
        // The children are looked up by name in the frame the clip stands on, so it has to move to
        // the act before the rows are counted. A count of 0 means no trick declares this act's
        // miniature, 2 that the order of the rows would matter.
        bimlow.gotoAndStop(act);
        int declared = 0;
        for (const engine::routes::MiniatureRow& row : engine::routes::miniatureRows())
            if (bimlow.child(row.child)) ++declared;
        EXPECT_EQ(declared, 1) << "act " << act;
    }
}

} // namespace
