#pragma once

#include "engine/Puzzle.h"

#include <array>
#include <span>

namespace engine::stage {

// The card trick (act 3): Mr Bimlow shows a hand of cards (view 12, `CardsSmall`), and a
// tap on his arm zooms in on them (view 13, `Cards`), where the odd card out must be
// picked in four deals in a row. View 12 also hides achievement 16's card once the game
// has ended.
class CardTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kCardsDealt = 5;
    // A deal: the card that breaks the run of the other four, and the five cards, each
    // named by the frame of the card clip that shows it.
    struct Deal {
        int right;
        std::array<int, kCardsDealt> cards;
    };
    static std::span<const Deal> deals();

    void makeCardsSmall(const WorldItem& object);
    void clickCardsSmall(const WorldItem& object, int selectedNum, bool release);
    void makeCards(const WorldItem& object);
    void clickCards(const WorldItem& object, int selectedNum, bool release);

    // For tests: the card each card clip kaart0 to kaart4 shows in this deal.
    const std::array<int, kCardsDealt>& dealt() const { return dealt_; }

private:
    void takeHiddenCard(const platform::ClipPtr& card);
    int topmostCardUnderPointer(const platform::Clip& hand) const;
    void answer(const WorldItem& object, int card);
    void fanOut(const WorldItem& object);

    // the close-up
    std::array<int, kCardsDealt> dealt_{};
    bool lifted_ = false; // a card is lifted: the answer is being shown
    bool lastRight_ = false;
    bool won_ = false;
    // the view of Mr Bimlow
    bool hiddenCardMoving_ = false;
};

} // namespace engine::stage
