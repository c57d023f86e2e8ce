// The achievements gallery: the grid, grey missing cards, the one-time blink with its
// sound, and the card pop-up.
#include "popups_fixture.h"
#include "ui/AchievementsMC.h"
#include "ui/ButtonMC.h"
#include "ui/PopupMC.h"
#include "ui/TextMC.h"

using namespace popups_test;
using platform::Point;
using ui::AchievementsMC;

namespace {

// Builds the gallery under test on top of the menu fixture's game. Tests call start first, record
// found cards with find, then use show to build the gallery.
class GalleryTest : public MenuTest {
protected:
    // The gallery on the running screen, centred on the design area.
    AchievementsMC& show() {
        // Replaces the gallery of an earlier call, which is destroyed here, so a reference from
        // that earlier show must not be used any more.
        gallery = std::make_unique<AchievementsMC>(base());
        gallery->clip()->x = 400;
        gallery->clip()->y = 240;
        base().runningScreen->clip()->addChild(gallery->clip());
        return *gallery;
    }
    void find(std::initializer_list<int> cards) {
        for (int n : cards)
            base().makeAchievement("achievement_" + std::to_string(n), 1);
    }
    double alphaOf(int n) const { return gallery->card(n)->clip->alpha; }
    void TearDown() override {
        // The gallery was built on base(), so it is released before the parent fixture tears down.
        gallery.reset();
        MenuTest::TearDown();
    }

    std::unique_ptr<AchievementsMC> gallery;
};

TEST_F(GalleryTest, CardsSitInFiveBlocksOfTwoByTwo) {
    struct Case {
        int card;
        double x, y;
    };
    // Within a block columns are 54 apart and rows 78; blocks are 126 apart. Card 8 is the last of
    // the second block: x = -266 + 126 + 54 = -86, y = 39. The fifth block holds two cards in one
    // column, so card 18 sits below card 17 and not beside it.
    for (Case c : {Case{1, -266, -39}, Case{2, -212, -39}, Case{3, -266, 39}, Case{4, -212, 39},
                   Case{5, -140, -39}, Case{8, -86, 39}, Case{9, -14, -39}, Case{12, 40, 39},
                   Case{13, 112, -39}, Case{16, 166, 39}, Case{17, 238, -39}, Case{18, 238, 39}}) {
        const Point p = AchievementsMC::cardPosition(c.card);
        EXPECT_EQ(p.x, c.x) << "card " << c.card;
        EXPECT_EQ(p.y, c.y) << "card " << c.card;
    }
    start();
    AchievementsMC& g = show();
    for (int n = 1; n <= 18; ++n) {
        ASSERT_NE(g.card(n), nullptr);
        EXPECT_EQ(g.card(n)->clip->x, AchievementsMC::cardPosition(n).x);
        EXPECT_EQ(g.card(n)->icon()->currentFrame(), n) << "card " << n << " shows its face";
    }
    // Cards are numbered from 1 to 18, and a number outside that range gives null.
    EXPECT_EQ(g.card(0), nullptr);
    EXPECT_EQ(g.card(19), nullptr);
}

TEST_F(GalleryTest, WithNoCardFoundEverythingIsGreyInertAndSilent) {
    start();
    AchievementsMC& g = show();
    EXPECT_EQ(g.countAchievements(), 18);
    for (int n = 1; n <= 18; ++n) {
        const ui::ButtonMC& card = *g.card(n);
        EXPECT_EQ(card.clip->tint, (platform::Tint{0x6B6761, 1})) << "card " << n;
        EXPECT_DOUBLE_EQ(card.clip->alpha, 0.9);
        EXPECT_TRUE(card.disable);
    }
    g.knipper();
    game().wait(1);
    EXPECT_EQ(played("Achievement_Unlock"), 0);
    // The blink marks count from 0 while the cards count from 1, so this one belongs to card 1.
    EXPECT_EQ(base().getAchievement("achievement_knipper0"), 0);

    game().tap(at(*g.card(4)->clip));
    EXPECT_FALSE(base().popup) << "a grey card ignores presses";
    EXPECT_EQ(played("Beep1") + played("Beep2") + played("Beep3"), 0) << "and does not beep";
}

TEST_F(GalleryTest, CountsTheCardsStillMissing) {
    start();
    find({1, 5, 18});
    EXPECT_EQ(show().countAchievements(), 15);
    find({2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    // Reads the same gallery as before, without a new show, so the count has to follow
    // achievements found after it was built.
    EXPECT_EQ(gallery->countAchievements(), 0);
}

TEST_F(GalleryTest, ANewCardBlinksOnceWithTheSoundAtOnce) {
    start();
    find({1});
    // Built after find, so card 1 comes up in colour and open to presses.
    AchievementsMC& g = show();
    EXPECT_EQ(g.card(1)->clip->tint, platform::Tint{});
    EXPECT_FALSE(g.card(1)->disable);
    EXPECT_EQ(g.countAchievements(), 17);

    g.knipper();
    EXPECT_EQ(played("Achievement_Unlock"), 1) << "card 1 blinks without delay";
    EXPECT_EQ(base().getAchievement("achievement_knipper0"), 1);
    game().wait(0.1);
    EXPECT_NEAR(alphaOf(1), 0.5, 0.02) << "half opacity after 0.1 s";
    game().wait(0.1);
    EXPECT_NEAR(alphaOf(1), 1, 0.02) << "and back";
    // This makes 0.85 seconds in total, just past the eight half-swings of 0.1 seconds each.
    game().wait(0.65);
    EXPECT_DOUBLE_EQ(alphaOf(1), 1) << "eight half-swings end at full opacity";

    // The page shown again, or the gallery built anew: nothing blinks.
    g.knipper();
    // A new gallery has no memory of the blink, so the mark stored in base() is what must hold it
    // back. After 0.05 seconds a new blink would already show as lower opacity.
    show().knipper();
    game().wait(0.05);
    EXPECT_DOUBLE_EQ(alphaOf(1), 1);
    EXPECT_EQ(played("Achievement_Unlock"), 1);
}

TEST_F(GalleryTest, CardsFoundTogetherBlinkStaggeredWithOneSound) {
    start();
    find({3, 7});
    AchievementsMC& g = show();
    // Each card waits 0.01 seconds for each card number before it: card 3 starts at 0.02 and card
    // 7 at 0.06. The sound goes with the first one to blink.
    g.knipper();
    EXPECT_EQ(played("Achievement_Unlock"), 0) << "the sound waits for card 3";
    game().steps(1); // 0.017 s
    EXPECT_EQ(played("Achievement_Unlock"), 0);
    EXPECT_DOUBLE_EQ(alphaOf(3), 1);
    game().steps(1); // 0.033 s: card 3 started at 0.02, card 7 starts at 0.06
    EXPECT_EQ(played("Achievement_Unlock"), 1);
    EXPECT_LT(alphaOf(3), 1);
    EXPECT_DOUBLE_EQ(alphaOf(7), 1);
    game().steps(2); // 0.067 s
    EXPECT_LT(alphaOf(7), 1);
    // 50 steps in total, 50 / 60 = 0.833 seconds. Each blink lasts 0.8 seconds from its own start,
    // which puts the two ends on either side of this moment.
    game().steps(46); // 0.833 s: card 3 has ended (0.82), card 7 has not (0.86)
    EXPECT_DOUBLE_EQ(alphaOf(3), 1);
    EXPECT_LT(alphaOf(7), 1);
    game().wait(1);
    EXPECT_DOUBLE_EQ(alphaOf(7), 1);
    EXPECT_EQ(played("Achievement_Unlock"), 1) << "one sound for both";
    EXPECT_EQ(base().getAchievement("achievement_knipper2"), 1);
    EXPECT_EQ(base().getAchievement("achievement_knipper6"), 1);
    EXPECT_EQ(base().getAchievement("achievement_knipper0"), 0);
}

TEST_F(GalleryTest, AFoundCardOpensItsPopup) {
    start();
    find({5});
    AchievementsMC& g = show();
    game().tap(at(*g.card(5)->clip));
    ASSERT_TRUE(base().popup);
    EXPECT_EQ(base().popup->kind(), "achievement_card");
    EXPECT_EQ(base().getProgress("achievement_card_num"), 5);
    auto& popup = dynamic_cast<ui::PopupMC&>(*base().popup);
    EXPECT_EQ(popup.content()->child("card")->currentFrame(), 5);
    EXPECT_EQ(popup.texts().at(0)->txt, "playing_card5");
}

TEST_F(GalleryTest, ResettingWithTheTickBoxLocksEveryCardAgainAndTheyBlinkWhenFoundAgain) {
    start();
    find({2});
    show().knipper();
    game().wait(0.1);
    // Has to clear the blink marks along with the achievements. Otherwise card 2 would stay still
    // when found again and the sound count would remain at 1.
    base().resetGame(true);
    AchievementsMC& g = show();
    EXPECT_EQ(g.countAchievements(), 18);
    EXPECT_TRUE(g.card(2)->disable);
    find({2});
    show().knipper();
    game().wait(0.1);
    EXPECT_EQ(played("Achievement_Unlock"), 2);
}

TEST_F(GalleryTest, RemovingTheGalleryTakesItsCardsOffTheScreen) {
    start();
    find({5});
    AchievementsMC& g = show();
    // Taken while the card is still on the screen, so that the later tap lands where it used to
    // be.
    const Point card5 = at(*g.card(5)->clip);
    g.remove();
    EXPECT_EQ(g.clip()->parent(), nullptr);
    game().tap(card5);
    EXPECT_FALSE(base().popup);
}

} // namespace
