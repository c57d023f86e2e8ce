// Plaques and hidden achievement cards, on objects that a test lays out in a real view.
#include "office_fixture.h"
#include "world/office/HiddenCards.h"

#include <string>

using namespace office_test;

namespace {

// The card tests call makeAchievementCard and clickAchievementCard directly, on an object in a
// shown view. Making a card sets its face, or hides the card when its achievement_unlocked
// progress is already set. Clicking starts a rise of 0.7 seconds, and the unlock is recorded when
// the rise ends, so the waits below are chosen around that time. The plaque tests at the end call
// makeBordje on loose clips instead. This one point both places the object and aims the taps, so a
// change here moves the two together.
constexpr platform::Point kCardSpot{200, 200};

class Cards : public Office {
protected:
    // Empties the shown view and puts object 1 with a card (its face "binnen" has 18
    // frames) at the stage point `kCardSpot`, as a view's art would.
    const WorldItem& viewWithCard(int position, bool withFace = true) {
        // The view is built first: its clip is what gets emptied, and globalToLocal below needs
        // that clip's final place and scale. Clearing itemArray as well keeps entries of the
        // view's own objects from outliving their clips.
        show(position);
        Clip& wereld = *world().clip();
        wereld.removeAllChildren();
        engine->itemArray.fill(WorldItem{});
        ClipPtr object = Clip::make("d1");
        object->graphics().rect(-100, -100, 200, 200, platform::Color{0x808080, 1});
        wereld.addChild(object);
        const platform::Point at = wereld.globalToLocal(kCardSpot);
        object->x = at.x;
        object->y = at.y;
        ClipPtr card = game.runtime.library.create("cardMC", "card");
        // Not an ASSERT, since gtest's fatal checks need a function that returns void.
        EXPECT_TRUE(card);
        if (!withFace) card->removeChild(card->child("binnen"));
        object->addChild(card);
        WorldItem& entry = engine->itemArray[1];
        entry.clip = object;
        entry.num = entry.itemNum = 1;
        // The reference is to slot 1 of itemArray, so a second call in the same test refills the
        // entry that the first one returned.
        return entry;
    }
    Clip& card() const { return *item(1)->child("card"); }
    engine::office::HiddenCards& cards() { return world().unit<engine::office::HiddenCards>(); }
    // The click call is given only the object, so the place of the tap has to come from the
    // pointer events sent before it.
    void tapCard() {
        game.send(platform::InputEvent::Type::PointerDown, kCardSpot);
        game.send(platform::InputEvent::Type::PointerUp, kCardSpot);
        cards().clickAchievementCard(item(1));
    }
};

TEST_F(Cards, ACardShowsItsAchievementsFace) {
    const WorldItem& object = viewWithCard(54);
    cards().makeAchievementCard(object, 2);
    EXPECT_TRUE(card().visible);
    EXPECT_EQ(card().child("binnen")->currentFrame(), 2);
    EXPECT_FALSE(card().child("binnen")->isPlaying());
}

TEST_F(Cards, ACardOfAWonAchievementNeverShows) {
    // Only the progress is set, not the achievement itself. The achievement therefore still reads
    // 0, and a card taken by mistake would show up in the last check.
    engine->makeProgress("achievement_unlocked7");
    const WorldItem& object = viewWithCard(88);
    cards().makeAchievementCard(object, 7);
    EXPECT_FALSE(card().visible);
    tapCard();
    game.wait(1);
    EXPECT_EQ(game.base().getAchievement("achievement_7"), 0) << "a hidden card is not taken";
}

TEST_F(Cards, TakingOneOfAchievementTwosCardsHidesTheOther) {
    world(); // the grill's card first
    const WorldItem& grill = viewWithCard(54);
    cards().makeAchievementCard(grill, 2);
    tapCard();
    game.wait(0.8);
    EXPECT_FALSE(card().visible);
    EXPECT_EQ(engine->getProgress("achievement_unlocked2"), 1);
    EXPECT_EQ(game.base().getAchievement("achievement_2"), 1);

    // Another view and a newly created card, but the same achievement number. The progress is kept
    // per achievement, so the card is hidden as soon as it is made.
    const WorldItem& bin = viewWithCard(53);
    cards().makeAchievementCard(bin, 2);
    EXPECT_FALSE(card().visible) << "the bin's card is gone too";
}

TEST_F(Cards, TheCardRisesEightyWithABackEaseOver0_7Seconds) {
    const WorldItem& object = viewWithCard(80);
    cards().makeAchievementCard(object, 1);
    const double restY = card().y;
    tapCard();
    // Half of the 0.7 seconds. With the common back overshoot of 1.70158 the ease stands at about
    // 1.088 here, so the card is some 87 above its rest, past the final 80. Up is towards smaller
    // y.
    game.wait(0.35);
    EXPECT_LT(card().y, restY - 80) << "a back ease overshoots on the way";
    // 0.65 seconds in all, just before the end: the card still shows and nothing is recorded. The
    // next 0.1 goes past 0.7, where all three change.
    game.wait(0.3);
    EXPECT_TRUE(card().visible);
    EXPECT_EQ(engine->getProgress("achievement_unlocked1"), 0);
    game.wait(0.1);
    EXPECT_DOUBLE_EQ(card().y, restY - 80);
    EXPECT_FALSE(card().visible);
    EXPECT_EQ(engine->getProgress("achievement_unlocked1"), 1);
}

TEST_F(Cards, ASecondTapOnARisingCardDoesNothing) {
    const WorldItem& object = viewWithCard(80);
    cards().makeAchievementCard(object, 1);
    const double restY = card().y;
    tapCard();
    game.wait(0.3);
    const double risen = card().y;
    tapCard();
    // 0.75 seconds after the first tap but only 0.45 after the second. A rise started afresh by
    // the second tap would still be under way.
    game.wait(0.45);
    EXPECT_DOUBLE_EQ(card().y, restY - 80) << "the first rise ran on: " << risen;
    EXPECT_EQ(engine->getProgress("achievement_unlocked1"), 1);
    game.wait(1);
    EXPECT_DOUBLE_EQ(card().y, restY - 80) << "and no second one started";
}

TEST_F(Cards, LeavingWhileACardRisesDropsTheUnlock) {
    const WorldItem& object = viewWithCard(80);
    cards().makeAchievementCard(object, 1);
    tapCard();
    game.wait(0.2);
    // The room changes 0.2 seconds into the rise. The wait after it goes well past the moment when
    // the unlock would have been recorded.
    show(4);
    game.wait(1);
    EXPECT_EQ(engine->getProgress("achievement_unlocked1"), 0);
    EXPECT_EQ(game.base().getAchievement("achievement_1"), 0);

    const WorldItem& again = viewWithCard(80);
    cards().makeAchievementCard(again, 1);
    EXPECT_TRUE(card().visible) << "the card is still there on the next visit";
}

TEST_F(Cards, ATapBesideTheCardLeavesIt) {
    const WorldItem& object = viewWithCard(80);
    cards().makeAchievementCard(object, 1);
    const double restY = card().y;
    // With an unscaled view this is (280, 280), still inside the object's square, which reaches
    // 100 from its middle. Hitting the object is thus not enough; the card itself must be hit.
    game.send(platform::InputEvent::Type::PointerUp, {kCardSpot.x + 80, kCardSpot.y + 80});
    cards().clickAchievementCard(object);
    game.wait(1);
    EXPECT_DOUBLE_EQ(card().y, restY);
    EXPECT_EQ(engine->getProgress("achievement_unlocked1"), 0);
}

TEST_F(Cards, ACardWithoutAFaceStillWins) {
    const WorldItem& object = viewWithCard(84, false);
    // 18 is the last frame a face would have; here there is no face to set, and the card must
    // still rise and unlock.
    cards().makeAchievementCard(object, 18);
    tapCard();
    game.wait(0.8);
    EXPECT_EQ(engine->getProgress("achievement_unlocked18"), 1);
}

TEST_F(Cards, AnObjectWithoutACardIsLeftAlone) {
    show(86);
    const WorldItem& panel = item(1);
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->child("card"));
    cards().makeAchievementCard(panel, 1);
    cards().clickAchievementCard(panel);
    game.wait(1);
    EXPECT_EQ(engine->getProgress("achievement_unlocked1"), 0);
}

// --- plaques ---

TEST_F(Cards, APlaqueShowsItsCaption) {
    show(69);
    ClipPtr plaque = game.runtime.library.create("bordjeMC", "bordje");
    ASSERT_TRUE(plaque);
    engine::office::makeBordje(language(), plaque.get(), 1);
    EXPECT_EQ(plaque->child("txt")->textField()->plainText(), language().checkWord("item_label1"));
    // Guards the check above, which would also hold if both sides were just the key.
    EXPECT_NE(language().checkWord("item_label1"), "item_label1");
}

TEST_F(Cards, APlaqueWithoutATranslationNeverShowsItsKey) {
    show(75);
    ClipPtr plaque = game.runtime.library.create("bordjeMC", "bordje");
    ASSERT_TRUE(plaque);
    // Read before the call, because the text drawn in the art is what must remain when the key has
    // no translation.
    const std::string drawn = plaque->child("txt")->textField()->plainText();
    engine::office::makeBordje(language(), plaque.get(), 15);
    EXPECT_EQ(plaque->child("txt")->textField()->plainText(), drawn) << "the plaque as drawn";
    // The fixture clears the trace before each test, so a line found here comes from this one.
    EXPECT_TRUE(std::count(platform::traceLines().begin(), platform::traceLines().end(),
                           "translation: no text for \"item_label15\""));
}

TEST_F(Cards, APlaqueWithoutATextFieldOrNoPlaqueAtAllIsSkipped) {
    show(75);
    ClipPtr bare = Clip::make("bordje");
    engine::office::makeBordje(language(), bare.get(), 7);
    engine::office::makeBordje(language(), nullptr, 7);
    EXPECT_EQ(bare->numChildren(), 0);
}

} // namespace
