// The rug on wall 3. Its frames tell its story: 1 a sweet wrapper lies under it, 2 the
// wrapper has been taken, 3 after the end of the game Selwyk and Brannik hold a gift box
// on it, 4 they have set the box down, 5 the same on later visits.
#include "RugScene.h"

#include "Exhibit.h"
#include "GiftBox.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <array>

namespace engine::office {

namespace {

using platform::Prop;

// The rug object's frames.
constexpr int kRubbishUnderIt = 1;
constexpr int kRubbishTaken = 2;
constexpr int kBoxHeld = 3;
constexpr int kBoxSetDown = 4;
constexpr int kBoxOnLaterVisits = 5;

// The box's frames on the rug once it has been set down.
constexpr int kBoxClosed = 2;
constexpr int kBoxOpen = 3;
// Selwyk and Brannik with their arms down, the box out of their hands.
constexpr int kArmsDown = 2;

constexpr int kWrapper = 11;     // the rubbish under the rug
constexpr double kRugHome = 0;   // the rug's x where it covers the wrapper
constexpr double kRugAside = 50; // ... and slid aside
constexpr double kSlideTime = 0.5;
constexpr int kGiftBoxView = 112;

constexpr std::array kSupportLines = {"Selwyk_support1", "Selwyk_support2"};
constexpr const char* kSupportSpeaker = "Selwyk_support";

} // namespace

void RugScene::makeKleed(const WorldItem& object) {
    if (!object) return;
    const int frame = object->currentFrame();
    if (frame <= kRubbishTaken && engine().getProgress(keys::kGameEnded) != 0)
        engine().setFrame(object, kBoxHeld);
    else if (frame == kBoxSetDown)
        engine().setFrame(object, kBoxOnLaterVisits);

    platform::Clip* doos = object->child("doos");
    if (!doos) return;
    if (engine().getStatus(kGiftBoxOpenKey) != 0)
        doos->gotoAndStop(kBoxOpen);
    else if (object->currentFrame() >= kBoxOnLaterVisits)
        doos->gotoAndStop(kBoxClosed);
    showGiftBoxCaption(engine().language(), doos->child("txt"));
}

void RugScene::clickKleed(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    const int frame = object->currentFrame();
    if (frame == kBoxHeld) {
        presentTheBox(object);
        return;
    }
    if (frame >= kBoxSetDown) {
        if (world.clickedOn(object->child("doos"))) engine().moveRoom(kGiftBoxView);
        return;
    }
    if (frame == kRubbishUnderIt && takeTheRubbish(object)) return;
    slideTheRug(object);
}

// Selwyk says his two lines, one tap each; only then does a tap on the box set it down.
void RugScene::presentTheBox(const WorldItem& object) {
    if (world.objects->talking) return;
    if (linesSpoken_ < kSupportLines.size()) {
        const platform::Clip* selwyk = object->child("selwyk");
        world.talkNow(selwyk ? selwyk->childPtr("hoofd") : nullptr, kSupportLines[linesSpoken_],
                      "none", kSupportSpeaker);
        ++linesSpoken_;
        return;
    }
    if (world.clickedOn(object->child("doos"))) putTheBoxDown(object);
}

void RugScene::putTheBoxDown(const WorldItem& object) {
    engine().setFrame(object, kBoxSetDown);
    if (platform::ClipPtr doos = object->childPtr("doos")) {
        showGiftBoxCaption(engine().language(), doos->child("txt"));
        world.objects->fallDown(doos);
    }
    for (const char* name : {"brannik", "selwyk"})
        if (platform::Clip* person = object->child(name)) person->gotoAndStop(kArmsDown);
    engine().sounds().playSound("Woosh9", 0.5);
}

// The wrapper can be taken only where the rug no longer lies over it.
bool RugScene::takeTheRubbish(const WorldItem& object) {
    platform::ClipPtr ding = object->childPtr("ding");
    if (!ding || !world.clickedOn(ding.get()) || world.clickedOn(object->child("kleed")))
        return false;
    world.objects->getItem(object.clip, ding, kWrapper);
    return true;
}

void RugScene::slideTheRug(const WorldItem& object) {
    platform::ClipPtr kleed = object->childPtr("kleed");
    if (!kleed || !world.clickedOn(kleed.get())) return;
    double to = 0;
    if (kleed->x >= kRugAside)
        to = kRugHome;
    else if (kleed->x <= kRugHome)
        to = kRugAside;
    else
        return; // still sliding
    world.tween(kleed, kSlideTime, {{Prop::X, to}});
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.2);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::RugScene>() {
    using namespace words;
    using Unit = office::RugScene;
    static constexpr TapRow taps[] = {{W, 44, R, always, CLICK(clickKleed)}};
    static constexpr ObjectRow setUp[] = {{W, 44, MAKE(makeKleed)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
