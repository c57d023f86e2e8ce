// The comic (view 74): a tap opens the book and a tap closes it; hidden card 4 lies
// inside.
#include "ComicExhibit.h"

#include "Exhibit.h"
#include "HiddenCards.h"
#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"

#include <string>

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

// The plaque number differs from the card number: 6 picks the caption under the comic, while 4 is
// used for the card's frame, its progress key and its achievement.
constexpr int kComicPlaque = 6;
constexpr int kComicCard = 4;
constexpr int kClosed = 1;
constexpr int kOpen = 2;

} // namespace

// The book's resting width is remembered here, before a tap can start the spring in clickComic;
// stop() holds the book on its current frame.
void ComicExhibit::makeComic(const WorldItem& object) {
    if (!object) return;
    labelExhibit(engine().language(), object, kComicPlaque);
    if (platform::Clip* boek = object->child("boek")) {
        bookScaleX_ = boek->scaleX;
        boek->stop();
    }
}

void ComicExhibit::clickComic(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    platform::ClipPtr boek = object->childPtr("boek");
    if (!boek || !world.clickedOn(boek.get())) return;
    // A second tap may land while the spring still runs, with the book narrower or wider than
    // normal. Putting the resting width back first keeps such taps from leaving it misshapen.
    boek->scaleX = bookScaleX_;
    if (boek->currentFrame() == kClosed) {
        boek->gotoAndStop(kOpen);
        if (platform::Clip* card = boek->child("card")) {
            // A card already won stays hidden at each opening; otherwise its inner clip is set to
            // frame 4, this exhibit's card.
            if (engine().getProgress(unlockedKey(kComicCard)) != 0)
                card->visible = false;
            else if (platform::Clip* binnen = card->child("binnen"))
                binnen->gotoAndStop(kComicCard);
        }
    } else {
        platform::Clip* card = boek->child("card");
        // Taking the card uses up the tap, so the book stays open without a sound. Once the card
        // is hidden, a tap on the same spot falls through and closes the book.
        if (card && card->visible && world.clickedOn(card)) {
            card->visible = false;
            unlockAchievement(engine(), kComicCard);
            return;
        }
        boek->gotoAndStop(kClosed);
    }
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.4);
    world.tweenFrom(boek, 0.5, {{Prop::ScaleX, 0.9 * bookScaleX_}},
                    platform::after(0, Ease::ElasticOut));
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::ComicExhibit>() {
    using namespace words;
    using Unit = office::ComicExhibit;
    // The rows are static because the declaration refers to them and is itself returned by
    // reference.
    static constexpr TapRow taps[] = {{74, 1, PR, always, CLICK(clickComic)}};
    static constexpr ObjectRow setUp[] = {{74, 1, MAKE(makeComic)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
