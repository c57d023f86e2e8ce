// The crash (view 33, act 13): the trick that breaks the show. At its first performance
// error windows pile up over the stage and the last one hands the player back to the
// office laptop; performed again after that, a mammoth drops onto the stage.
#include "CrashTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "TrickOpening.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <array>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kOfficeLaptop = 7;
constexpr int kOfficeDesk = 3;
// Frames of the trick's clip for the second ending. perform has no branch for frames 10 and 11, so
// a further tap during the drop cannot start it twice; frame 12 is the one where a release wins.
constexpr int kPopped = 10;
constexpr int kMammothFalling = 11;
constexpr int kMammothLanded = 12;
// Listed from bottom to top. The searches below run from index 2 down, so the order of these names
// decides which window counts as the highest.
constexpr std::array<const char*, 3> kWindows = {"popup1", "popup2", "popup3"};

// The highest error window shown, or null.
platform::Clip* topWindow(const platform::Clip& trick, int* index = nullptr) {
    // With popup1 and popup2 present this stops at n = 1. When no window is found, index is left
    // untouched, so the caller must set it beforehand, as clickCrash does with -1.
    for (int n = 2; n >= 0; --n)
        if (platform::Clip* window = trick.child(kWindows[static_cast<std::size_t>(n)])) {
            if (index) *index = n;
            return window;
        }
    return nullptr;
}

// The OK button of the highest window whose button is under the pointer.
platform::Clip* buttonUnder(const wereld1& world, const platform::Clip& trick) {
    // The search goes on past a window whose button is not hit, so the result may belong to a
    // lower window. clickCrash compares it with the top window's own button before it moves on.
    for (int n = 2; n >= 0; --n) {
        platform::Clip* window = trick.child(kWindows[static_cast<std::size_t>(n)]);
        platform::Clip* knop = window ? window->child("knop") : nullptr;
        if (knop && world.clickedOn(knop)) return knop;
    }
    return nullptr;
}

void fit(const services::Language& language, platform::Clip& parent, const char* field,
         const std::string& text) {
    if (platform::Clip* clip = parent.child(field))
        services::TxtHandler::fitTxt(language, *clip, text);
}

// Windows and fields that the current frame lacks are skipped, so this can run on any frame of the
// trick.
void writeWindows(const services::Language& language, const platform::Clip& trick) {
    for (const char* name : kWindows) {
        platform::Clip* window = trick.child(name);
        if (!window) continue;
        fit(language, *window, "label1", language.checkWord("computer_error"));
        fit(language, *window, "txt", language.checkWord("laptop_error") + ": #09234345");
        if (platform::Clip* knop = window->child("knop"))
            fit(language, *knop, "txt", language.checkWord("computer_OK"));
    }
}

// The last window is confirmed: the show has crashed and the office takes over.
void handOver(wereld1& world) {
    UnitEngine& engine = *world.unitEngine();
    // perform reads this status on frame 3: once it is set, the balloon leads to the mammoth and
    // no longer to the error windows.
    engine.makeStatus(keys::kBimlowWin);
    engine.makePrevious(kPodium, kOfficeLaptop, true);
    engine.makePrevious(kOfficeLaptop, kOfficeDesk, true);
    // Undoes the alpha 0 that perform gave the arrow when the first window opened.
    if (const platform::ClipPtr arrow = engine.backArrow())
        arrow->alpha = 1; // the laptop's view has it again
    engine.moveRoom(kOfficeLaptop);
    engine.makeProgress("walkthrough_office1");
}

// Once the show has crashed, the balloon's pop drops a mammoth instead.
void dropMammoth(wereld1& world, const WorldItem& object) {
    platform::Clip& trick = *object;
    trick.gotoAndStop(kPopped);
    if (platform::Clip* ballon = trick.child("ballon")) ballon->visible = false;
    world.unitEngine()->sounds().playSound(anyOf(world, "Balloon_Pop", 4), 1);
    world.unitEngine()->sounds().playSound("Trick_Complete_Jingle4", 0.4);
    world.objects->fields(trick).gestopt = false;
    world.objects->trilDing(object.clip);
    // The lambda keeps its own copy of object, because the reference passed in and the local trick
    // cannot be relied on two seconds later.
    world.later(2, [&world, object] {
        world.objects->fields(*object).gestopt = true;
        object->gotoAndStop(kMammothFalling);
        platform::ClipPtr mammoth = object->childPtr("mammoth");
        world.unitEngine()->sounds().playSound("Woosh7", 0.5);
        // Both paths below end here, after the fall or at once when the art has no falling
        // mammoth, so the trick reaches frame 12 either way and can still be won.
        const auto landed = [&world, object] {
            object->gotoAndStop(kMammothLanded);
            // Looked up again after the frame change; the clip found on the falling frame is not
            // reused.
            if (platform::ClipPtr standing = object->childPtr("mammoth")) {
                world.tweenFrom(standing, 0.7, {{Prop::ScaleY, 0.8}}, timing(0, Ease::ElasticOut));
                if (platform::ClipPtr slurf = standing->childPtr("slurf"))
                    world.tweenFrom(slurf, 2, {{Prop::Rotation, -10}}, timing(0, Ease::ElasticOut));
            }
            world.unitEngine()->sounds().playSound("Cake_Plate", 0.8);
            world.unitEngine()->sounds().playSound("Crowd_Booo", 0.4, 1);
        };
        if (mammoth)
            world.tweenFrom(mammoth, 0.2, {{Prop::Y, -800}}, then(landed));
        else
            landed();
    });
}

// The trick itself, after the windows had their say.
void perform(wereld1& world, const WorldItem& object) {
    UnitEngine& engine = *world.unitEngine();
    platform::Clip& trick = *object;
    // Read once, before a step changes it, so one release takes at most one step: a tap that moves
    // the trick from 2 to 3 does not go on to test the balloon.
    const int frame = trick.currentFrame();
    // A part that is missing or hidden does not count as tapped.
    const auto tapped = [&world, &trick](const char* name) {
        const platform::Clip* part = trick.child(name);
        return part && part->visible && world.clickedOn(part);
    };
    if (frame == 1 && liftHat(world, object, nullptr)) return;
    if (frame == 2 && tapped("arm1")) {
        trick.gotoAndStop(3);
        if (platform::ClipPtr ballon = trick.childPtr("ballon"))
            world.tweenFrom(ballon, 0.7, {{Prop::Y, 430}}, timing(0, Ease::BackOut));
        engine.sounds().playSound("Wand_Appears", 0.8);
        if (platform::ClipPtr arm = trick.childPtr("arm1"))
            world.tweenFrom(arm, 0.7, {{Prop::Rotation, -10}}, timing(0, Ease::ElasticOut));
        engine.sounds().playSound("Woosh1", 0.8);
        return;
    }
    if (frame == 3 && tapped("ballon")) {
        if (engine.getStatus(keys::kBimlowWin) != 0) {
            dropMammoth(world, object);
            return;
        }
        // The crash starts at frame 4. From here clickCrash moves the trick on, one frame for each
        // confirmed window, and a release beside the buttons finds no branch in this function.
        trick.gotoAndStop(4);
        engine.sounds().stopMusic();
        if (const platform::ClipPtr arrow = engine.backArrow()) arrow->alpha = 0;
        engine.sounds().playSound("Windows_ErrorMsg2", 0.8);
        return;
    }
    if (frame == kMammothLanded) {
        winNow(world);
        // makeCrash reads this to show the landed mammoth again when the view is next set up.
        // After winNow only the engine is used here, not the trick's clips.
        engine.makeStatus("mammoth_end");
    }
}

} // namespace

void CrashTrick::makeCrash(const WorldItem& object) {
    if (!object) return;
    if (engine().getStatus("mammoth_end") != 0) object->gotoAndStop(kMammothLanded);
}

void CrashTrick::clickCrash(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::Clip& trick = *object;
    // A press only shows the button as pressed, on frame 2; everything else waits for the release.
    if (!release) {
        if (platform::Clip* knop = buttonUnder(world, trick)) knop->gotoAndStop(2);
        return;
    }

    // Taken before the frame moves, so that top is the window the player saw when letting go. It
    // stays -1 when no window is open, which rules out advancing.
    int top = -1;
    topWindow(trick, &top);
    platform::Clip* knop = buttonUnder(world, trick);
    const auto buttonOf = [&trick](int n) {
        platform::Clip* window = trick.child(kWindows[static_cast<std::size_t>(n)]);
        return window ? window->child("knop") : nullptr;
    };
    // The third window has no successor. handOver has moved to another room, so the return skips
    // the rest, which still works on this trick's clips.
    if (knop && knop == buttonOf(2)) {
        handOver(world);
        return;
    }
    // Confirming the top window opens the next one.
    const bool advances = knop && top >= 0 && top < 2 && knop == buttonOf(top);
    // With popup1 and popup2 open, top is 1 and only popup2's button opens the next window.
    // Releasing on popup1's button changes no frame.
    if (advances) {
        trick.gotoAndStop(trick.currentFrame() + 1);
        engine().sounds().playSound("Windows_ErrorMsg2", 0.8);
    }
    // Searched again because the step above may have opened a higher window than the one in top;
    // frame 1 is the button's unpressed look.
    if (platform::Clip* window = topWindow(trick))
        if (platform::Clip* own = window->child("knop")) own->gotoAndStop(1);
    // A release that confirmed a window is used up and must not count as a tap on the trick as
    // well.
    if (!advances) perform(world, object);
    // The texts come last because perform may just have opened the first window. It may also have
    // won the trick, hence the check that the world is still attached before its clips are
    // touched.
    if (world.attached()) writeWindows(engine().language(), *object);
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::CrashTrick>() {
    using namespace words;
    using Unit = stage::CrashTrick;
    static constexpr TapRow taps[] = {{33, ANY, PR, always, CLICK(clickCrash)}};
    static constexpr ObjectRow setUp[] = {{33, 1, MAKE(makeCrash)}};
    static constexpr MiniatureRow miniatures[] = {{"crash", 33}};
    // Of the two statuses set in this trick only mammoth_end is listed. keys::kBimlowWin is not,
    // so this row does not undo the record that the show has crashed.
    static constexpr StatusReset resets[] = {{"mammoth_end"}};
    // The declaration refers to the rows above and is returned by reference, so all of them are
    // static.
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
