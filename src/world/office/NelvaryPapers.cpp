// The papers on the desks: the Nelvary folder (view 88) and Pervin's cards (view 100).
// Both let the player push things about the desk; the folder hides card 7, the pouch
// among the cards holds the tea bag.
#include "NelvaryPapers.h"

#include "HiddenCards.h"
#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kFolderCard = 7;
constexpr int kClosed = 1;
constexpr int kOpen = 2;
// Not related to kFolderCard, though both are 7: this is the item number for getInsideItem, the
// other a hidden card and the frame of binnen that shows it.
constexpr int kTeaBag = 7;
constexpr int kCards = 10;
// makeKaartjes reads this status and clickKaartjes hands the same key to getInsideItem, so both
// must share one spelling.
constexpr const char* kTeaBagKey = "teabag_taken";

// A press on one of the parts drags it about the desk with the sliding sound.
bool dragAny(wereld1& world, const platform::Clip& object,
             std::initializer_list<std::string> names) {
    // The names are tried in the order given and the first visible part under the pointer wins:
    // where papier1 and papier2 overlap, a press picks up papier1.
    for (const std::string& name : names) {
        platform::ClipPtr part = object.childPtr(name);
        if (!part || !part->visible || !world.clickedOn(part.get())) continue;
        world.unitEngine()->makeDragThing(part, -1000, 1000, -1000, 1000);
        world.unitEngine()->sounds().playRadio("slider", 0.1, true);
        return true;
    }
    return false;
}

} // namespace

// A press can only start a drag. A release does one thing at most: it opens the closed folder,
// takes the card or opens the page.
void NelvaryPapers::clickNelvary(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::Clip& folder = *object;
    if (!release) {
        dragAny(world, folder, {"papier1", "papier2"});
        return;
    }
    // Only the button branch asks for this, so that a paper let go over knop does not open the
    // page.
    const bool dragged = engine().drag().dragging();
    if (folder.currentFrame() == kClosed) {
        folder.gotoAndStop(kOpen);
        if (platform::Clip* card = folder.child("card")) {
            if (engine().getProgress(unlockedKey(kFolderCard)) != 0)
                card->visible = false;
            else if (platform::Clip* binnen = card->child("binnen"))
                binnen->gotoAndStop(kFolderCard);
        }
        // tweenFrom ends at the values the clip has when it is called, so the scale is put at 1
        // first and the folder springs from 0.9 to 1.
        folder.scaleX = folder.scaleY = 1;
        world.tweenFrom(object.clip, 0.5, {{Prop::ScaleX, 0.9}, {Prop::ScaleY, 0.9}},
                        platform::after(0, Ease::ElasticOut));
        return;
    }
    platform::Clip* card = folder.child("card");
    const auto onPaper = [&](const char* name) {
        const platform::Clip* paper = folder.child(name);
        return paper && world.clickedOn(paper);
    };
    // A paper over the card blocks it and has to be pushed aside first. The visible check keeps a
    // card that was already taken from being unlocked again.
    if (card && card->visible && world.clickedOn(card) && !onPaper("papier1") &&
        !onPaper("papier2")) {
        card->visible = false;
        unlockAchievement(engine(), kFolderCard);
    } else if (!dragged && world.clickedOn(folder.child("knop"))) {
        engine().openPage("nelvary");
    }
}

void PervinsCards::makeKaartjes(const WorldItem& object) {
    if (!object) return;
    if (platform::Clip* zakje = object->child("zakje");
        zakje && engine().getStatus(kTeaBagKey) != 0)
        zakje->visible = false;
    if (engine().getProgress(keys::kGameEnded) != 0) return;
    // These cards are moved away rather than hidden, because clickKaartjes tests cards without
    // asking whether they are visible: a hidden card over the pouch would swallow the tap.
    for (const char* name : {"kaart3", "kaart4", "kaart5", "kaart7"})
        if (platform::Clip* card = object->child(name)) card->x = kOutOfView;
}

void PervinsCards::clickKaartjes(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (!release) {
        std::initializer_list<std::string> cards = {"kaart0", "kaart1", "kaart2", "kaart3",
                                                    "kaart4", "kaart5", "kaart6", "kaart7",
                                                    "kaart8", "kaart9"};
        dragAny(world, *object, cards);
        return;
    }
    // Ends the sliding sound that dragAny began on the press; this runs on every release, also
    // when no card was held.
    engine().sounds().stopRadio();
    // A card under the pointer ends the tap, so the pouch is reached only where no card covers it.
    // The names run from kaart0 to kaart9, as in the press list above.
    for (int n = 0; n < kCards; ++n) {
        const platform::Clip* card = object->child("kaart" + std::to_string(n));
        if (card && world.clickedOn(card)) return;
    }
    if (platform::ClipPtr zakje = object->childPtr("zakje"); zakje && world.clickedOn(zakje.get()))
        world.objects->getInsideItem(zakje, kTeaBag, kTeaBagKey);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::PervinsCards>() {
    using namespace words;
    using Unit = office::PervinsCards;
    static constexpr TapRow taps[] = {{100, 1, PR, always, CLICK(clickKaartjes)}};
    static constexpr ObjectRow setUp[] = {{100, 1, MAKE(makeKaartjes)}};
    static constexpr ObjectRow everyFrameAfter[] = {{100, 1, SLIDER}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}

template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::NelvaryPapers>() {
    using namespace words;
    using Unit = office::NelvaryPapers;
    static constexpr TapRow taps[] = {{88, 1, PR, always, CLICK(clickNelvary)}};
    static constexpr ObjectRow everyFrameAfter[] = {{88, 1, SLIDER}};
    static constexpr UnitDeclaration unit{.taps = taps, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
