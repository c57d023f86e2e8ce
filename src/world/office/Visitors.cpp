// The two callers of the after-game: Dorrin in person (view 90) and Ulvard's figure
// (view 103), which changes once his number has been called.
#include "Visitors.h"

#include "HiddenCards.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Prop;

// Set once the tape has been taken, so that the hand does not offer it again.
constexpr const char* kTapeTaken = "dorrin_tape";
constexpr int kDorrinView = 90;
constexpr int kStorageWall = 2;
// The same item number that the video player accepts as Dorrin's tape; the two must agree.
constexpr int kDorrinTape = 26;
constexpr int kMouthEvery = 6; // frames between two of the mouth's shapes
constexpr double kFlyOff = -800;
constexpr int kUlvardPlaque = 14;

} // namespace

// --- Dorrin ---

void Dorrin::makeDorrin(const WorldItem& object) {
    if (!object) return;
    UnitEngine& e = engine();
    e.makePrevious(kDorrinView, kStorageWall, true);
    // Wig and glasses follow their statuses, so what was taken off stays off when the view is
    // built again.
    if (Clip* wig = object->child("pruik")) wig->visible = e.getStatus(keys::kWigOff) == 0;
    if (Clip* glasses = object->child("bril"))
        glasses->visible = e.getStatus(keys::kGlassesOff) == 0;
}

void Dorrin::updateDorrin(const WorldItem& object) {
    Clip* mouth = object ? object->child("mond") : nullptr;
    if (!mouth) return;
    // Silence closes the mouth and clears the counter, so in each speech the first new shape comes
    // on the sixth frame, the next on the twelfth.
    if (!world.objects->talking) {
        mouthFrames_ = 0;
        mouth->gotoAndStop(1);
        return;
    }
    if (++mouthFrames_ % kMouthEvery == 0)
        mouth->gotoAndStop(randomBetween(engine().random(), 1, mouth->totalFrames()));
}

// One tap does one step: wig or glasses first, then the talks, then the hand with the tape, and
// last the taking of it. Each step returns, so the order of the tests is the order of the scene.
void Dorrin::clickDorrin(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    UnitEngine& e = engine();
    const ClipPtr wig = object->childPtr("pruik");
    const ClipPtr glasses = object->childPtr("bril");
    if (wig && tappedShown(world, wig.get())) {
        world.tween(wig, 0.8, {{Prop::Y, kFlyOff}});
        // Set at the tap and not when the flight ends, so the next tap already counts the wig as
        // off.
        e.makeStatus(keys::kWigOff);
        engine().sounds().playSound("Woosh10", 0.5);
        return;
    }
    if (glasses && tappedShown(world, glasses.get())) {
        world.tween(glasses, 0.8, {{Prop::Y, kFlyOff}});
        e.makeStatus(keys::kGlassesOff);
        object->bringToFront(glasses.get());
        engine().sounds().playSound("Woosh9", 0.5);
        return;
    }
    const bool wigOff = e.getStatus(keys::kWigOff) != 0;
    const bool glassesOff = e.getStatus(keys::kGlassesOff) != 0;
    // Shows the line in a balloon and starts the speech that updateDorrin moves the mouth to. It
    // captures by reference because it is used only within this call.
    const auto talk = [&](const char* line) {
        e.makeWolk(line, 1, 0, -180, "mid");
        world.objects->talk(object->childPtr("mond"), line, false, 1);
    };
    // The first talk is heard only while he still wears both; taking one off beforehand skips it
    // for this visit.
    if (!firstTalk_ && !wigOff && !glassesOff) {
        firstTalk_ = true;
        talk("dorrin_talk1");
        return;
    }
    // With just one of the two off, a tap elsewhere does nothing.
    if (!wigOff || !glassesOff) return;
    if (!secondTalk_) {
        secondTalk_ = true;
        talk("dorrin_talk2");
        return;
    }
    // Frame 2 brings the hand, which is therefore looked up after the change; it slides in from
    // 200 units further down.
    if (object->currentFrame() == 1 && e.getStatus(kTapeTaken) == 0) {
        object->gotoAndStop(2);
        if (const ClipPtr hand = object->childPtr("hand"))
            world.tweenFrom(hand, 0.8, {{Prop::Y, hand->y + 200}},
                            platform::after(0, platform::Ease::BackOut));
        return;
    }
    // The tape lies inside the hand, hence the path. Only a tap on the tape itself takes it.
    Clip* tape = object->find("hand.band");
    if (object->currentFrame() == 2 && tape && tappedShown(world, tape)) {
        tape->visible = false;
        e.makeStatus(kTapeTaken);
        e.setInventory(kDorrinTape);
    }
}

// --- Ulvard ---

void Ulvard::makeUlvard(const WorldItem& object) {
    if (!object) return;
    // Frame 2 is the figure with the cup; clickUlvard ignores taps in any other frame.
    if (engine().getStatus(keys::kUlvardCalled) != 0) object->gotoAndStop(2);
    makeBordje(engine().language(), object->child("bordje"), kUlvardPlaque);
}

void Ulvard::clickUlvard(const WorldItem& object, int, bool release) {
    if (!release || !object || object->currentFrame() != 2) return;
    const ClipPtr cup = object->childPtr("binnen");
    // The cup rests on frame 1, so a tap during a sip is ignored until the timer below puts it
    // back.
    if (!cup || cup->currentFrame() != 1 || !world.clickedOn(cup.get())) return;
    cup->gotoAndPlay(2);
    // The length in seconds of frames 2 to the last at 60 frames a second: a clip of 31 frames
    // gives 30 / 60 = 0.5.
    const double sip = (cup->totalFrames() - 1) / 60.0;
    // Holds the cup weakly, as the clip may be gone before the sip is over; then nothing is left
    // to reset.
    world.later(sip, [ref = platform::ClipRef(cup)] {
        if (const ClipPtr c = ref.lock()) c->gotoAndStop(1);
    });
    engine().sounds().playSound("Slurp", 0.4, 0.5);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Dorrin>() {
    using namespace words;
    using Unit = office::Dorrin;
    static constexpr TapRow taps[] = {{90, 1, R, always, CLICK(clickDorrin)}};
    static constexpr ObjectRow setUp[] = {{90, 1, MAKE(makeDorrin)}};
    static constexpr ObjectRow everyFrameAfter[] = {{90, 1, MAKE(updateDorrin)}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Ulvard>() {
    using namespace words;
    using Unit = office::Ulvard;
    // Taps arrive whether or not he has been called; clickUlvard does the turning away.
    static constexpr TapRow taps[] = {{103, 1, R, always, CLICK(clickUlvard)}};
    static constexpr ObjectRow setUp[] = {{103, 1, MAKE(makeUlvard)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
