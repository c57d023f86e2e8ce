// The small exhibits of the museum: each has its plaque and one small thing to do.
#include "SmallExhibits.h"

#include "Exhibit.h"
#include "HiddenCards.h"
#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/TextField.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

// The plaque numbers are what labelExhibit is given. They are separate from the view numbers in
// the rows below: the mask of view 70 has plaque 2, the tin of view 68 has plaque 13.
constexpr int kMaskPlaque = 2;
constexpr int kValmeyrePlaque = 4;
constexpr int kTessaryPlaque = 5;
constexpr int kTinPlaque = 13;
constexpr int kStatuettePlaque = 10;
constexpr int kFanArtCard = 1;
constexpr int kTorn = 2;
constexpr double kCoverDown = 250; // the Tessary cover's y at rest, lower down

} // namespace

// --- the crow mask ---

void CrowMaskExhibit::makeMask(const WorldItem& object) {
    labelExhibit(engine().language(), object, kMaskPlaque);
    // Frame 1 is the only frame from which clickMask starts a roll, so set-up brings the eye back
    // to it; an eye left on another frame would ignore taps.
    if (platform::Clip* oog = object ? object->child("oog") : nullptr) oog->gotoAndStop(1);
}

void CrowMaskExhibit::clickMask(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    platform::Clip* oog = object->child("oog");
    // An eye that has left frame 1 has already been set rolling, so a further tap neither restarts
    // it nor plays the sound again.
    if (!oog || oog->currentFrame() != 1 || !world.clickedOn(oog)) return;
    playOnce(world, *oog);
    engine().sounds().playSound("CrowMask_EyeRoll", 0.8);
}

// --- the Valmeyre painting ---

void ValmeyreExhibit::makeValmeyrePainting(const WorldItem& object) {
    // Unlike the mask and the tin, set-up resets no frame here, so it does not undo a tear.
    labelExhibit(engine().language(), object, kValmeyrePlaque);
}

void ValmeyreExhibit::clickValmeyrePaiting(const WorldItem& object, int, bool release) {
    // The torn frame doubles as the guard: once setFrame below has put the painting on it, later
    // taps end here without sound or status.
    if (!release || !object || object->currentFrame() == kTorn) return;
    if (!world.clickedOn(object->child("vlak"))) return;
    engine().setFrame(object, kTorn);
    engine().sounds().playSound("Paper_Rip", 0.8);
    engine().makeStatus(keys::kValmeyreRip);
}

// --- the Tessary exhibit ---

void TessaryExhibit::makeTessary(const WorldItem& object) {
    labelExhibit(engine().language(), object, kTessaryPlaque);
}

void TessaryExhibit::clickTessary(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    platform::ClipPtr nummer = object->childPtr("nummer");
    platform::ClipPtr masker = nummer ? nummer->childPtr("masker") : nullptr;
    // The cover's own height tells whether a reveal is running. A tap sends it to 0 and the tween
    // brings it down again, so while it is at 120, say, a further tap is ignored. Without this,
    // `rest` could be read while the cover is still high up, and the cover would then stop there.
    if (!masker || masker->y < kCoverDown) return;
    nummer->alpha = 0;
    // With yoyo and one repeat the half-second fade runs up to 0.8 and then back to the starting
    // 0, so the number has faded out after about a second, before the cover's 1.5 seconds are
    // over.
    platform::TweenOptions blink;
    blink.yoyo = true;
    blink.repeat = 1;
    world.tween(nummer, 0.5, {{Prop::Alpha, 0.8}}, blink);
    // Read before y is overwritten, because it is the end point of the tween that brings the cover
    // back.
    const double rest = masker->y;
    masker->y = 0;
    world.tween(masker, 1.5, {{Prop::Y, rest}});
    engine().sounds().playSound("Tessary_Hint", 0.7);
}

// --- the tin ---

void TinExhibit::makeBlik(const WorldItem& object) {
    labelExhibit(engine().language(), object, kTinPlaque);
    if (platform::Clip* binnen = object ? object->child("binnen") : nullptr) binnen->gotoAndStop(1);
}

void TinExhibit::clickBlik(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    platform::Clip* binnen = object->child("binnen");
    // There is no hit test on the inner clip, so a tap that reaches the object is enough; what
    // counts is that the inside stands on frame 1, where makeBlik puts it.
    if (!binnen || binnen->currentFrame() != 1) return;
    playOnce(world, *binnen);
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.3);
}

// --- the statuette ---

void StatuetteExhibit::makeBeeldje(const WorldItem& object) {
    labelExhibit(engine().language(), object, kStatuettePlaque);
}

// --- the fan art ---

void FanArtExhibit::makeFanart(const WorldItem& object) {
    if (!object) return;
    // Until the game has ended the object is moved aside by its x, and the early return leaves out
    // both the card and the label.
    if (engine().getProgress(keys::kGameEnded) == 0) {
        object->x = kOutOfView;
        return;
    }
    world.unit<HiddenCards>().makeAchievementCard(object, kFanArtCard);
    // This set-up serves the wall object as well as the one in the view, so the label is filled
    // only where both nested clips exist.
    if (platform::Clip* bordje = object->child("bordje"))
        if (platform::Clip* txt = bordje->child("txt"))
            services::TxtHandler::fitTxt(engine().language(), *txt,
                                         engine().language().checkWord("fan_art_label"));
}

void FanArtExhibit::clickFanart(const WorldItem& object, int, bool release) {
    if (release && object) world.unit<HiddenCards>().clickAchievementCard(object);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::CrowMaskExhibit>() {
    using namespace words;
    using Unit = office::CrowMaskExhibit;
    static constexpr TapRow taps[] = {{70, 1, PR, always, CLICK(clickMask)}};
    static constexpr ObjectRow setUp[] = {{70, 1, MAKE(makeMask)}};
    // The unit is returned by reference, so it has to be static; an ordinary local would be gone
    // when the caller reads it.
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}

template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::ValmeyreExhibit>() {
    using namespace words;
    using Unit = office::ValmeyreExhibit;
    static constexpr TapRow taps[] = {{72, 1, PR, always, CLICK(clickValmeyrePaiting)}};
    static constexpr ObjectRow setUp[] = {{72, 1, MAKE(makeValmeyrePainting)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}

template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::TessaryExhibit>() {
    using namespace words;
    using Unit = office::TessaryExhibit;
    static constexpr TapRow taps[] = {{73, 1, PR, always, CLICK(clickTessary)}};
    static constexpr ObjectRow setUp[] = {{73, 1, MAKE(makeTessary)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}

template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::FanArtExhibit>() {
    using namespace words;
    using Unit = office::FanArtExhibit;
    static constexpr TapRow taps[] = {
        {W, 80, R, always, MOVE(80)},
        {80, 1, R, always, CLICK(clickFanart)},
    };
    // Both objects need the set-up: it is what keeps the fan art out of sight before the end, on
    // the wall as well as in view 80.
    static constexpr ObjectRow setUp[] = {
        {80, 1, MAKE(makeFanart)},
        {W, 80, MAKE(makeFanart)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::TinExhibit>() {
    using namespace words;
    using Unit = office::TinExhibit;
    static constexpr TapRow taps[] = {{68, 1, R, always, CLICK(clickBlik)}};
    static constexpr ObjectRow setUp[] = {{68, 1, MAKE(makeBlik)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}

template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::StatuetteExhibit>() {
    using namespace words;
    using Unit = office::StatuetteExhibit;
    // With no tap rows the declaration names only its set-up, and the other fields keep their
    // defaults.
    static constexpr ObjectRow setUp[] = {{106, 1, MAKE(makeBeeldje)}};
    static constexpr UnitDeclaration unit{.setUp = setUp};
    return unit;
}
// clang-format on
