// The card trick's deals on their shipped art: which card is right in each deal, what a
// right and a wrong pick do, and where the close-up opens.
#include "show_fixture.h"
#include "world/stage/CardTrick.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using engine::stage::CardTrick;
using show_test::Show;

namespace {

// Plays the card trick through taps in its close-up and reads the outcome from statuses and clips.
// A test opens the view on a stored `card_step`, then names cards by number: the fixture looks up
// the slot in the trick's dealt list and taps a spot where no higher card lies. Picks in a row
// need a wait between them, because the next deal must be out before its card can be found. The
// table of deals is also checked alone, without the view.
constexpr int kCloseUp = 13;

class CardTrickDeals : public Show {
protected:
    CardTrick& trick() { return unit<CardTrick>(); }
    platform::Clip& cardAt(int slot) { return *part("kaart" + std::to_string(slot)); }

    // The close-up with `step` deals answered, its cards fanned out.
    void closeUpAt(int step) {
        engine().makeStatus("card_step", step);
        room.show(kCloseUp);
        room.game.wait(1.1);
    }
    // A tap on the card that shows `number`, where no card above it covers it.
    void pick(int number) {
        // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
        // checks.
        const auto& dealt = trick().dealt();
        const auto found = std::find(dealt.begin(), dealt.end(), number);
        ASSERT_NE(found, dealt.end()) << "card " << number << " is not dealt";
        const int slot = static_cast<int>(found - dealt.begin());
        const std::optional<platform::Point> at = uncoveredSpot(slot);
        ASSERT_TRUE(at) << "card " << number << " is covered everywhere";
        tapAt(*at);
    }
    // Scans row by row from the top for a point that hits this card and no higher slot. Higher
    // slots count as lying above lower ones, so the last slot is never covered.
    std::optional<platform::Point> uncoveredSpot(int slot) {
        const platform::Clip& card = cardAt(slot);
        const platform::Rect box = card.bounds();
        for (double y = box.y + 2; y < box.bottom(); y += 3)
            for (double x = box.x + 2; x < box.right(); x += 3) {
                // A turned card does not fill its bounds, so points in the corners can miss its
                // shape.
                if (!card.hitTest({x, y})) continue;
                bool covered = false;
                for (int above = slot + 1; above < CardTrick::kCardsDealt; ++above)
                    covered = covered || cardAt(above).hitTest({x, y});
                if (!covered) return platform::Point{x, y};
            }
        return std::nullopt;
    }
    int wrongCardOf(int step) {
        const CardTrick::Deal& deal = CardTrick::deals()[static_cast<std::size_t>(step)];
        return deal.cards[0] == deal.right ? deal.cards[1] : deal.cards[0];
    }
    // The fan shows the five cards of deal `step`, in any order.
    bool showsDeal(int step) {
        const auto& cards = CardTrick::deals()[static_cast<std::size_t>(step)].cards;
        std::vector<int> frames;
        for (int slot = 0; slot < CardTrick::kCardsDealt; ++slot)
            frames.push_back(cardAt(slot).currentFrame());
        // The frame of a card's clip is the number it shows, so frames compare directly with the
        // deal.
        return std::is_permutation(frames.begin(), frames.end(), cards.begin(), cards.end());
    }
};

// In every deal the other four cards make a run of equal steps, and the right card
// does not belong to it.
TEST(CardDeals, TheRightCardBreaksTheRunOfTheOtherFour) {
    for (const CardTrick::Deal& deal : CardTrick::deals()) {
        std::vector<int> run;
        for (int card : deal.cards)
            if (card != deal.right) run.push_back(card);
        ASSERT_EQ(run.size(), 4u) << "deal of " << deal.right;
        std::sort(run.begin(), run.end());
        const int step = run[1] - run[0];
        for (std::size_t i = 2; i < run.size(); ++i)
            EXPECT_EQ(run[i] - run[i - 1], step) << "deal of " << deal.right;
        // A card fits the run if it falls on its step, from one step below the lowest to one above
        // the highest. For a run 3, 5, 7, 9 that is 11 or 1, but not 6 or 13. The two lowest cards
        // must differ, as `step` is the divisor.
        const bool continuesRun = (deal.right - run[0]) % step == 0 &&
                                  deal.right >= run[0] - step && deal.right <= run.back() + step;
        EXPECT_FALSE(continuesRun) << deal.right << " would fit the run";
    }
}

TEST_F(CardTrickDeals, EachDealShowsItsFiveCardsShuffledInTheFan) {
    for (int step = 0; step < 4; ++step) {
        closeUpAt(step);
        EXPECT_TRUE(showsDeal(step)) << "deal " << step + 1;
        for (int slot = 0; slot < CardTrick::kCardsDealt; ++slot) {
            EXPECT_DOUBLE_EQ(cardAt(slot).rotation, 20.0 * slot - 40) << "slot " << slot;
            EXPECT_DOUBLE_EQ(cardAt(slot).y, -260);
        }
    }
}

TEST_F(CardTrickDeals, AWrongPickAfterTwoRightOnesStartsAgainAtTheFirstDeal) {
    closeUpAt(0);
    pick(21);
    EXPECT_EQ(status("card_step"), 1);
    room.game.wait(1.6);
    pick(33);
    EXPECT_EQ(status("card_step"), 2);
    room.game.wait(1.6);
    pick(wrongCardOf(2));
    EXPECT_EQ(status("card_step"), 0);
    // The status drops to 0 at once but the cards follow later: the old deal is still there after
    // 0.4 s, the first one after 0.6 s.
    room.game.wait(0.4);
    EXPECT_TRUE(showsDeal(2)) << "the wrong pick stays up for half a second";
    room.game.wait(0.2);
    EXPECT_TRUE(showsDeal(0));
    EXPECT_EQ(status("win"), 0);
}

// 33 is the right card of this deal, yet it must stay down while the wrong one is up. The count is
// taken at 0.35 s, before the wrong pick's half second ends; a lifted card is one over 10 above
// the resting y of -260.
TEST_F(CardTrickDeals, ACardPickedWhileAnotherIsUpIsNotTaken) {
    closeUpAt(1);
    pick(wrongCardOf(1));
    pick(33);
    room.game.wait(0.35);
    int lifted = 0;
    for (int slot = 0; slot < CardTrick::kCardsDealt; ++slot)
        if (cardAt(slot).y < -270) ++lifted;
    EXPECT_EQ(lifted, 1);
    EXPECT_EQ(status("card_step"), 0) << "the second pick was not judged";
}

TEST_F(CardTrickDeals, TheCloseUpOpensOnTheDealTheStepPointsTo) {
    // A won trick leaves this same 4 in the status, while the steps of the deals run from 0 to 3.
    closeUpAt(4); // stored past the last deal
    EXPECT_EQ(status("card_step"), 3);
    EXPECT_TRUE(showsDeal(3));
}

TEST_F(CardTrickDeals, FourRightPicksInARowWinTheAct) {
    closeUpAt(0);
    for (const CardTrick::Deal& deal : CardTrick::deals()) {
        pick(deal.right);
        room.game.wait(1.6);
    }
    EXPECT_EQ(status("card_step"), 4);
    EXPECT_EQ(status("win"), 1);
    EXPECT_EQ(engine().currentPos, 10);
}

} // namespace
