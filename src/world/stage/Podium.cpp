// The podium (view 10): the curtain, the act card, Mr Bimlow with the act's trick, and
// the way the show moves on from act to act.
#include "Podium.h"

#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <cmath>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kWaterTank = 36;
constexpr int kOfficeLaptop = 7;
constexpr int kOfficeDesk = 3;
constexpr int kFakeEnding = 81;
constexpr double kTankTop = -700;     // Mr Bimlow hangs above the tank until lowered
constexpr double kTankLowered = 105;  // and is in the water here
// Works as a floor, not a fixed target: makePodium raises an act below 14 to 14 and leaves a later
// one alone.
constexpr int kLastEarlyAct = 14;     // the act the stick in the laptop moves the show on to
constexpr double kCurtainClosing = 2; // seconds the curtain takes to close on a won act

// Gives the owning pointer that tweens and deferred work ask for; code that only sets a value on
// the spot uses the plain child() pointer instead.
platform::ClipPtr part(const platform::Clip& parent, const char* name) {
    return parent.childPtr(name);
}

// Accepts null, so the result of a child lookup can be passed in directly; a part that is absent
// counts as not shown.
bool shown(const platform::Clip* clip) {
    return clip && clip->visible;
}

// Read afresh at each use rather than kept in a variable, because makePodium and takeWin change
// the status partway through.
int act(const UnitEngine& engine) {
    return engine.getStatus(keys::kAct);
}

// The curtain closes on the act just played, the crowd applauds and the next act is
// announced, or the last act ends the show.
void takeWin(wereld1& world, platform::Clip& podium) {
    UnitEngine& engine = *world.unitEngine();
    // Frame 1 is the closed state. It has to be set before closeCurtain, whose tweens run towards
    // the place where each half stands at the time of the call.
    engine.setFrame(podium, 1);
    closeCurtain(world, podium, kCurtainClosing);
    engine.sounds().playSound("CurtainCartoon_Closes", 0.7);
    engine.sounds().playSound(anyOf(world, "Crowd_Applause", 3), 0.9);

    // Cleared before the act moves on: makePodium calls takeWin whenever it finds frame 2 with
    // this status set, so a leftover win would advance the show again.
    engine.makeStatus(keys::kWin, 0);
    // Winning act 4, for example, stores act 5 and records the progress "walkthrough_level5".
    const int next = act(engine) + 1;
    engine.makeStatus(keys::kAct, next);
    engine.makeProgress("walkthrough_level" + std::to_string(next));

    platform::ClipPtr txt = part(podium, "txt");
    // The ending is entered just once per finished game: with kGameEnded set, the last act falls
    // through to the ordinary card. The move waits 2.3 seconds, 0.3 longer than the curtain takes
    // to close, and the return keeps Mr Bimlow and the card from changing meanwhile.
    if (engine.getStatus(keys::kLastLevel) != 0 && engine.getProgress(keys::kGameEnded) == 0) {
        if (txt) txt->alpha = 0;
        engine.makeStatus(keys::kEndBimlow);
        world.later(2.3, [&world] { world.unitEngine()->moveRoom(kFakeEnding); });
        return;
    }
    // Behind the closed curtain Mr Bimlow changes to the next act, so nothing of the act
    // just played shows below the curtain on the card; its trick is set up as the curtain
    // opens.
    world.later(kCurtainClosing, [&podium, next] {
        if (platform::Clip* bimlow = podium.child("bimlow")) bimlow->gotoAndStop(next);
    });
    if (!txt) return;
    txt->alpha = 0;
    // The card starts to appear when the curtain has closed after 2 seconds and is full at 2.5,
    // when the label's tween begins. clickPodium wants both at full alpha, so an early tap doesn't
    // open the next act.
    world.tween(txt, 0.5, {{Prop::Alpha, 1}}, timing(2));
    if (platform::ClipPtr label = part(*txt, "act_txt")) {
        writeActLabel(world.unitEngine()->language(), *label, next);
        world.tween(label, 0.5, {{Prop::Alpha, 1}}, timing(2.5));
    }
}

// The water tank takes two taps: the first lowers Mr Bimlow into the water, the second
// (once he is in) enters the trick.
void tapWaterTank(wereld1& world, const platform::Clip& tank) {
    platform::ClipPtr inside = part(tank, "bimlow");
    if (!inside) return;
    // The height of the figure is the only record of the state. At -700 or above he is still up,
    // so the tap lowers him; beyond -100 he counts as in the water. A tap in between, say at -400
    // during the three second descent, does nothing.
    if (inside->y <= kTankTop) {
        world.tween(inside, 3, {{Prop::Y, kTankLowered}});
        world.unitEngine()->sounds().playSound("MrBimlow_Submerge", 0.8, 0.6);
    } else if (inside->y > -100) {
        world.unitEngine()->makeStatus(keys::kInWater);
        world.unitEngine()->moveRoom(kWaterTank);
    }
}

// `which` is the button's place in clickPodium's list plus one. The statuses and previous rooms
// are set before moveRoom, so that the room entered finds them in place. Any number other than 1
// or 2 marks the game as ended and enters the podium again, where makePodium then builds the act
// selection.
void testingShortcut(wereld1& world, int which) {
    UnitEngine& engine = *world.unitEngine();
    switch (which) {
    case 1:
        engine.makeStatus(keys::kBimlowWin);
        engine.makePrevious(kPodium, kOfficeLaptop, true);
        engine.makePrevious(kOfficeLaptop, kOfficeDesk, true);
        engine.moveRoom(kOfficeLaptop);
        break;
    case 2:
        engine.makeStatus(keys::kBimlowWin);
        engine.makeStatus(keys::kEndBimlow);
        engine.makePrevious(kFakeEnding, kOfficeLaptop, true);
        engine.makePrevious(kOfficeLaptop, kOfficeDesk, true);
        engine.moveRoom(kFakeEnding);
        break;
    default:
        engine.makeProgress(keys::kGameEnded);
        engine.moveRoom(kPodium);
        break;
    }
}

} // namespace

// Appends a random number from 1 up to `variants`, giving names such as "Crowd_Applause2"; the
// sounds of a cue must therefore be numbered from 1 without gaps.
std::string anyOf(wereld1& world, const std::string& cue, int variants) {
    return cue + std::to_string(world.unitEngine()->random().between(1, variants));
}

// The halves travel from their open places to wherever they stand now, so the caller must have
// them at their closed places first. A half that is missing is skipped.
void closeCurtain(wereld1& world, const platform::Clip& podium, double seconds) {
    if (platform::ClipPtr left = part(podium, "gordijn1"))
        world.tweenFrom(left, seconds, {{Prop::X, -kCurtainOpen}});
    if (platform::ClipPtr right = part(podium, "gordijn2"))
        world.tweenFrom(right, seconds, {{Prop::X, kCurtainOpen}});
}

// The first-level status is set before makePodium runs, otherwise that call would start the
// announcement again. The podium is still in frame 1 at that point, so makePodium sets up the
// trick without taking its open-curtain branches.
void openCurtain(wereld1& world, const WorldItem& podium) {
    UnitEngine& engine = *world.unitEngine();
    engine.makeStatus(keys::kFirstLevel);
    if (platform::Clip* bimlow = podium->child("bimlow")) bimlow->gotoAndStop(act(engine));
    world.unit<Podium>().makePodium(podium);
    // makePodium returns early when the world is no longer attached but cannot report it, so the
    // check is repeated here before the curtain is touched.
    if (!world.attached()) return;
    partCurtain(world, podium);
}

// Frame 2 is set at once, before the halves move, so a further tap can't open the curtain twice.
// Mr Bimlow becomes tappable only later, when clickPodium sees the left half beyond -100.
void partCurtain(wereld1& world, const WorldItem& podium) {
    world.unitEngine()->setFrame(podium, 2);
    if (platform::ClipPtr txt = part(*podium, "txt")) world.tween(txt, 0.5, {{Prop::Alpha, 0}});
    if (platform::ClipPtr left = part(*podium, "gordijn1"))
        world.tween(left, 3, {{Prop::X, -kCurtainOpen}}, timing(0.5));
    if (platform::ClipPtr right = part(*podium, "gordijn2"))
        world.tween(right, 3, {{Prop::X, kCurtainOpen}}, timing(0.5));
    world.unitEngine()->sounds().playSound("CurtainCartoon_Opens", 0.7, 0.5);
}

// The glitches that interrupt the first curtain tap of a visit, by act.
Podium::Glitch Podium::glitchOf(int act) {
    struct Row {
        int act;
        Glitch show;
    };
    static constexpr Row kGlitches[] = {
        {4, &Podium::showProp},
        {7, &Podium::showVlieg},
        {9, &Podium::showKoffie},
        {11, &Podium::showErrorScherm},
    };
    // An act without a row yields a null member pointer, which clickPodium tests before calling;
    // act 5, for instance, opens straight away.
    for (const Row& row : kGlitches)
        if (row.act == act) return row.show;
    return nullptr;
}

// Runs on entering the view and again from openCurtain, so its steps depend on the current frame
// and statuses. The act number is settled first, since the figure, the miniature and the label all
// follow from it.
void Podium::makePodium(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    platform::Clip& podium = *object;
    engine.sounds().stopClip();

    if (act(engine) <= 0) {
        engine.makeStatus(keys::kAct, 1);
        engine.makeProgress("walkthrough_level1");
    }
    // With the stick in, act 9 becomes 14 while act 15 stays. After the end of the game the jump
    // is off, so that an early act chosen in the selection isn't overridden.
    if (act(engine) < kLastEarlyAct && engine.getStatus(keys::kUsbIn) != 0 &&
        engine.getProgress(keys::kGameEnded) == 0)
        engine.makeStatus(keys::kAct, kLastEarlyAct);
    // Must come before the next check: testing mode skips the announcement by making the first
    // level look already begun.
    if (engine.getStatus(keys::kFirstLevel) == 0 && engine.getSetting("testingMode") != 0)
        engine.makeStatus(keys::kFirstLevel);
    if (engine.getStatus(keys::kFirstLevel) == 0) runAnnouncement(world, object);

    platform::ClipPtr txt = part(podium, "txt");
    // The selection is held by a weak reference; as long as it lives, a repeated call doesn't
    // build a second one.
    if (engine.getProgress(keys::kGameEnded) != 0 && visit.levelselect.expired()) {
        if (txt) txt->visible = false;
        buildActSelection(world, object);
        // Coming back from a trick, the podium is still in its open frame. Both halves are put at
        // 0 first because closeCurtain animates towards their present place, and the selection
        // fades in once the curtain has closed. With frame 1 set, the win branch further down is
        // passed over, so the act doesn't advance.
        if (podium.currentFrame() == 2) {
            engine.setFrame(podium, 1);
            if (platform::Clip* left = podium.child("gordijn1")) left->x = 0;
            if (platform::Clip* right = podium.child("gordijn2")) right->x = 0;
            closeCurtain(world, podium, 2);
            engine.sounds().playSound("CurtainCartoon_Closes", 0.7);
            if (platform::ClipPtr selection = visit.levelselect.lock()) {
                selection->alpha = 0;
                world.tween(selection, 1, {{Prop::Alpha, 1}}, timing(2));
            }
        }
    }

    if (platform::Clip* bimlow = podium.child("bimlow")) {
        // Mr Bimlow's frame number is the act number. The frame is chosen before setUpMiniature so
        // that it works on the parts of the right act.
        bimlow->gotoAndStop(act(engine));
        setUpMiniature(world, *bimlow);
        if (!world.attached()) return;
    }
    platform::ClipPtr label = txt ? part(*txt, "act_txt") : nullptr;
    if (label) writeActLabel(engine.language(), *label, act(engine));

    if (podium.currentFrame() == 2 && engine.getStatus(keys::kWin) != 0) {
        takeWin(world, podium);
    } else if (podium.currentFrame() == 2) {
        // Back without a win, the curtain is simply placed open, with no animation, and the card
        // stays hidden.
        if (platform::Clip* left = podium.child("gordijn1")) left->x = -kCurtainOpen;
        if (platform::Clip* right = podium.child("gordijn2")) right->x = kCurtainOpen;
        if (txt) txt->alpha = 0;
    } else if (label) {
        world.tween(label, 0.5, {{Prop::Alpha, 1}}, timing(1));
    }

    if (engine.getSetting("testingMode") == 0) {
        for (const char* name : {"endKnop", "endKnop2", "endKnop3"})
            if (platform::Clip* button = podium.child(name)) {
                button->visible = false;
                button->y -= 1000;
            }
    }
}

// The checks run in order of precedence: testing buttons, which work even during the announcement,
// then the block, the glitch parts, the act selection, the closed curtain and last the trick
// itself. The first one that applies uses up the tap.
void Podium::clickPodium(const WorldItem& object, int, bool release) {
    if (!object || !release) return;
    UnitEngine& engine = this->engine();
    platform::Clip& podium = *object;

    const char* shortcuts[] = {"endKnop", "endKnop2", "endKnop3"};
    for (int n = 0; n < 3; ++n)
        if (platform::Clip* button = podium.child(shortcuts[n]);
            shown(button) && world.clickedOn(button)) {
            testingShortcut(world, n + 1);
            return;
        }
    if (visit.geblokt || tapGlitch(podium)) return;
    // While the selection is still fading in, a tap falls through, but the curtain can't open
    // either, because that requires the selection to be gone.
    if (platform::ClipPtr selection = visit.levelselect.lock();
        selection && !visit.gekozen && selection->alpha >= 1) {
        tapActSelection(world, object);
        return;
    }

    platform::Clip* left = podium.child("gordijn1");
    platform::Clip* txt = podium.child("txt");
    platform::Clip* label = txt ? txt->child("act_txt") : nullptr;
    const bool cardShown = txt && txt->alpha >= 1 && label && label->alpha >= 1;
    // The left half is at exactly 0 only when fully closed, so taps during the closing tween are
    // ignored. Before the first level has begun, the card need not be visible.
    if (podium.currentFrame() == 1 && left && left->x == 0 && visit.levelselect.expired() &&
        (cardShown || engine.getStatus(keys::kFirstLevel) == 0)) {
        // The glitch takes the tap that would have opened the curtain and is marked as shown, so a
        // later tap in the same visit goes through to openCurtain.
        if (const Glitch glitch = glitchOf(act(engine)); glitch && !visit.gek) {
            (this->*glitch)();
            visit.gek = true;
            return;
        }
        openCurtain(world, object);
        return;
    }

    platform::Clip* bimlow = podium.child("bimlow");
    if (podium.currentFrame() == 2 && bimlow && world.clickedOn(bimlow) && left && left->x < -100) {
        const Miniature miniature = tappedMiniature(*bimlow);
        if (!miniature.clip) return;
        // The tank needs its two-tap sequence instead of a direct move. A position of 0 or less
        // names no room, and the tap has no effect.
        if (miniature.position == kWaterTank)
            tapWaterTank(world, *miniature.clip);
        else if (miniature.position > 0)
            engine.moveRoom(miniature.position);
    }
}

// Coffee, prop and error screen take only taps that hit them; a visible fly that hasn't been
// chased off takes every tap, wherever it lands.
bool Podium::tapGlitch(platform::Clip& podium) {
    const auto tapped = [this](const platform::Clip* part) {
        return shown(part) && world.clickedOn(part);
    };
    if (platform::ClipPtr koffie = part(podium, "koffie"); tapped(koffie.get())) {
        // Slides back to the x remembered in the visit; if none was stored, the target is its
        // present x and it stays put.
        world.tween(koffie, 1, {{Prop::X, visit.koffieStartX.value_or(koffie->x)}});
        engine().sounds().playSound("Mug_PushAway", 0.9);
        return true;
    }
    if (platform::ClipPtr prop = part(podium, "prop"); tapped(prop.get())) {
        // Each tap adds to the present pose: a prop at x 200 with rotation 0 rolls to 310 and 90,
        // and the next tap carries it on from there.
        world.tween(prop, 0.3, {{Prop::X, prop->x + 110}, {Prop::Rotation, prop->rotation + 90}});
        engine().sounds().playSound(anyOf(world, "Paper_Prop_Roll", 5), 0.7);
        return true;
    }
    if (platform::Clip* screen = podium.child("error_scherm"); tapped(screen)) {
        // The first tap is only remembered; each later one calls showHand.
        if (visit.errorTapped)
            showHand();
        else
            visit.errorTapped = true;
        return true;
    }
    if (platform::ClipPtr vlieg = part(podium, "vlieg"); shown(vlieg.get()) && !visit.vliegWeg) {
        if (world.clickedOn(vlieg.get()) && vlieg->currentFrame() == 1) {
            world.tween(vlieg, 2, {{Prop::X, vlieg->x - 300}, {Prop::Y, vlieg->y - 150}});
            if (platform::ClipPtr schaduw = part(*vlieg, "schaduw"))
                world.tween(schaduw, 1, {{Prop::Alpha, 0}});
            // Frame 2 and the flag are set as soon as the flight starts, so the fly stops holding
            // back taps at once, not after the two seconds it needs to leave.
            vlieg->gotoAndStop(2);
            visit.vliegWeg = true;
            engine().sounds().playSound("Fly_OffScreen", 0.9);
        }
        return true;
    }
    return false;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"
#include "world/SharedKeys.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::Podium>() {
    using namespace words;
    using Unit = stage::Podium;
    // The podium row applies to any frame and doesn't sort taps itself; clickPodium drops the
    // calls that aren't a release and decides by frame.
    static constexpr TapRow taps[] = {
        {8, 1, R, always, MOVE(10)},
        {10, ANY, PR, always, CLICK(clickPodium)},
    };
    static constexpr ObjectRow setUp[] = {{10, ANY, MAKE(makePodium)}};
    static constexpr MiniatureRow miniatures[] = {
        preparedBy("letters", 0, &stage::scatterLetters),
    };
    static constexpr StatusReset resets[] = {{keys::kWin}};
    // The curtain closed, a tap anywhere opens it; open, Mr Bimlow's act is the way on.
    static constexpr TapPart tapParts[] = {{10, 1, 2, 2, "bimlow"}};
    // The tables and the unit are static because the function returns a reference that must
    // outlive the call.
    static constexpr UnitDeclaration unit{.taps = taps,
                                          .setUp = setUp,
                                          .miniatures = miniatures,
                                          .resets = resets,
                                          .tapParts = tapParts};
    return unit;
}
// clang-format on
