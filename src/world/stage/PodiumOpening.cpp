// The podium's two special moments: the narrator's announcement on the first visit of
// a new game, and the act selection that replaces the act card once the whole game has
// ended.
#include "Podium.h"
#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <memory>
#include <string>

namespace engine::stage {

namespace {

using platform::Prop;

// Runs two timed or tapped scenes in front of the closed curtain, both working on the podium's own
// clip. The announcement is a chain of delayed steps that blocks taps through visit.geblokt and
// ends by clicking the podium itself. The act selection is built as a child clip and remembered in
// visit by weak references, which tapActSelection later reads to find the chosen button. That tap
// resets the stored progress, stores the act, sets the podium up again and parts the curtain.
constexpr int kActs = 20;
constexpr int kColumns = 5;
constexpr double kButtonStep = 55;
// With kSelectionX added, the five columns stand at -110, -55, 0, 55 and 110, evenly about the
// podium's origin.
constexpr double kFirstColumn = -107.5;
constexpr double kFirstRow = -250;
// The buttons' block sits over the closed curtain's middle.
constexpr double kSelectionX = -2.5;
constexpr double kSelectionY = 90;

// One line of the narrator: a dark balloon over the stage and its voice.
void narrate(wereld1& world, const std::string& key, double voiceDelay = 0) {
    world.unitEngine()->makeWolk(key, 1, 0, -180, "none");
    world.unitEngine()->sounds().playSound(key, 0.7, voiceDelay);
}

// The spotlight wanders about the dark stage while the announcement runs. Starting it
// again ends the wander that ran before.
void wanderSpot(wereld1& world, const platform::ClipPtr& spot, int round) {
    Podium::Visit& visit = world.unit<Podium>().visit;
    // Each leg of the wander starts the next, so this test is what ends it: either the
    // announcement is over or startSpot has given out a newer number. Without the number, two
    // chains would pull at the same clip.
    if (!visit.geblokt || round != visit.spotRound) return;
    platform::Random& random = world.unitEngine()->random();
    const double scale = random.range(0.4, 0.5);
    const double seconds = 0.5 + random.range(0, 0.3);
    world.tween(spot, seconds,
                {{Prop::ScaleX, scale},
                 {Prop::ScaleY, scale},
                 {Prop::X, random.range(-30, 30)},
                 {Prop::Y, random.range(-30, 30)}},
                then([&world, spot, round] { wanderSpot(world, spot, round); }));
}

void startSpot(wereld1& world, const platform::Clip& card) {
    platform::ClipPtr spot = card.childPtr("spot");
    if (!spot) return;
    wanderSpot(world, spot, ++world.unit<Podium>().visit.spotRound);
}

} // namespace

void runAnnouncement(wereld1& world, const WorldItem& podium) {
    // Without a card nothing is blocked: geblokt is set only after this test, since the last step
    // of the chain below is what clears it.
    platform::ClipPtr card = podium->childPtr("txt");
    if (!card) return;
    card->gotoAndStop(2);
    platform::ClipPtr zwart = card->childPtr("zwart");
    if (zwart) zwart->alpha = 0;
    // Must come before startSpot, because wanderSpot stops at once while this is false.
    world.unit<Podium>().visit.geblokt = true;
    startSpot(world, *card);

    // The lines come at 0.3, 3, 7 and 11 s, and the curtain is clicked open at 13 s.
    world.later(0.3, [&world] { narrate(world, "Mr_Pellam0", 0.3); });
    world.later(3, [&world, card, zwart] {
        narrate(world, "Mr_Pellam1");
        if (platform::ClipPtr shadow = card->childPtr("bimlow_shadow")) {
            platform::TweenOptions once;
            once.repeat = 1;
            once.yoyo = true;
            world.tween(shadow, 1, {{Prop::Alpha, 1}}, once);
        }
        const auto rest = [&world, card] {
            narrate(world, "Mr_Pellam2");
            // Waits 4 s and fades for 2 s, so the card is gone at 13 s, just when the podium is
            // clicked.
            world.tween(card, 2, {{Prop::Alpha, 0}}, timing(4));
            startSpot(world, *card);
            world.later(4, [&world] {
                narrate(world, "Mr_Pellam3");
                world.later(2, [&world] {
                    // Cleared before the click, since taps are ignored while it is set; it also
                    // ends the spotlight's wander at its next leg.
                    world.unit<Podium>().visit.geblokt = false;
                    world.unitEngine()->sounds().playSound("Crowd_Applause1", 0.7);
                    world.unit<Podium>().clickPodium(world.unitEngine()->item(1), -1, true);
                });
            });
        };
        // Either way the next part starts 4 s later: a delay of 3 plus a tween of 1, or a plain
        // wait of 4.
        if (zwart)
            world.tween(zwart, 1, {{Prop::Alpha, 0}}, timing(3, platform::Ease::QuadOut, rest));
        else
            world.later(4, rest);
    });
}

void buildActSelection(wereld1& world, const WorldItem& podium) {
    Podium::Visit& visit = world.unit<Podium>().visit;
    const platform::Library& library = world.unitEngine()->library();
    platform::ClipPtr selection = platform::Clip::make("levelselect");
    selection->x = kSelectionX;
    selection->y = kSelectionY;
    visit.levelselectKnoppen.clear();
    for (int z = 0; z < kActs; ++z) {
        platform::ClipPtr button = library.create("podium_knopMC", "knop" + std::to_string(z));
        if (!button) continue;
        button->gotoAndStop(z + 1);
        // Fills row by row: z = 7 gives column 2 and row 1, so x = 110 - 107.5 = 2.5 and y = 55 -
        // 250 = -195.
        button->x = kButtonStep * (z % kColumns) + kFirstColumn;
        button->y = kButtonStep * (z / kColumns) + kFirstRow;
        if (platform::Clip* rondje = button->child("rondje")) {
            rondje->stop();
            rondje->visible = false;
        }
        selection->addChild(button);
        visit.levelselectKnoppen.push_back(button);
    }
    podium->addChild(selection);
    visit.levelselect = selection;
}

bool tapActSelection(wereld1& world, const WorldItem& podium) {
    Podium::Visit& visit = world.unit<Podium>().visit;
    platform::ClipPtr selection = visit.levelselect.lock();
    if (!selection) return false;
    for (std::size_t z = 0; z < visit.levelselectKnoppen.size(); ++z) {
        platform::ClipPtr button = visit.levelselectKnoppen[z].lock();
        if (!button || !world.clickedOn(button.get())) continue;
        UnitEngine& engine = *world.unitEngine();
        // The reset comes before the act is stored below, so it cannot wipe the new number.
        resetAllLevels(world);
        visit.gekozen = true;
        if (platform::Clip* bimlow = podium->child("bimlow")) bimlow->gotoAndStop(1);
        world.tween(selection, 0.3, {{Prop::Alpha, 0}}, timing(0.2));
        // The chosen button starts fading at once and the whole block 0.2 s later, so the choice
        // is seen to respond first.
        world.tween(button, 0.3, {{Prop::Alpha, 0}});
        // The list counts from 0 and the acts from 1: the button at index 6 stores act 7.
        engine.makeStatus(keys::kAct, static_cast<double>(z + 1));
        world.unit<Podium>().makePodium(podium);
        // Tested again because makePodium has run in between; the tap still counts as used.
        if (!world.attached()) return true;
        partCurtain(world, podium);
        return true;
    }
    return false;
}

} // namespace engine::stage
