// The glitches: the show's art misbehaving in front of the closed curtain. Acts 4, 7, 9
// and 11 start with one; each acts on object 1 of the view.
#include "Podium.h"
#include "StageShow.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

// Plays short scripted animations on parts of object 1 that wait invisible in the art. The five
// show methods fetch their part through hiddenPart and then make it visible, so a call does
// nothing while the part is missing or already shown. The cup's and the hand's start positions and
// the count of error lines live in visit, because the tweens leave those clips away from where
// they began. The error screen fills itself through a timed chain of calls, and the press in
// showHand hides that screen again.
constexpr int kErrorLines = 9;

// The part of object 1 when it is there and not yet shown.
platform::ClipPtr hiddenPart(const wereld1& world, const char* name) {
    if (!world.attached()) return nullptr;
    const WorldItem& object = world.unitEngine()->item(1);
    if (!object) return nullptr;
    platform::ClipPtr part = object->childPtr(name);
    return part && !part->visible ? part : nullptr;
}

} // namespace

void Podium::addErrorLine(const platform::ClipPtr& screen) {
    // The first line comes at once and the ninth after 8 x 0.3 = 2.4 s; the tenth call finds the
    // count at nine and ends the chain.
    if (visit.errorLines >= kErrorLines) return;
    ++visit.errorLines;
    engine().sounds().playSound("Error_Screen", 0.8);
    if (platform::Clip* txt = screen->child("txt"); txt && txt->textField())
        txt->textField()->setText(txt->textField()->text() + "error#098120938213\n");
    world.later(0.3, [this, screen] { addErrorLine(screen); });
}

void Podium::showProp() {
    platform::ClipPtr prop = hiddenPart(world, "prop");
    if (!prop) return;
    prop->visible = true;
    // The fall and the sideways drift are two tweens so that the bounce applies to the fall alone.
    world.tweenFrom(prop, 0.7, {{Prop::Y, prop->y - 500}}, timing(0, Ease::BounceOut));
    world.tweenFrom(prop, 0.7, {{Prop::X, prop->x + 300}});
    engine().sounds().playSound("Paper_Prop_Falls", 0.7);
}

void Podium::showVlieg() {
    platform::ClipPtr vlieg = hiddenPart(world, "vlieg");
    if (!vlieg) return;
    vlieg->visible = true;
    vlieg->gotoAndStop(2);
    engine().sounds().playSound("Fly_OnScreen", 0.9);
    // The callback holds a weak reference, so it does not keep the fly alive itself and skips one
    // that has gone.
    platform::ClipRef fly = vlieg;
    world.tween(vlieg, 3, {{Prop::X, -100}, {Prop::Y, -100}}, then([fly] {
                    if (platform::ClipPtr landed = fly.lock()) landed->gotoAndStop(1);
                }));
    // A delay of 2 s plus a fade of 1 s completes the shadow just as the 3 s flight ends.
    if (platform::ClipPtr schaduw = vlieg->childPtr("schaduw"))
        world.tweenFrom(schaduw, 1, {{Prop::Alpha, 0}}, timing(2));
}

void Podium::showKoffie() {
    platform::ClipPtr koffie = hiddenPart(world, "koffie");
    if (!koffie) return;
    // The slide ends at x 100, so the first x is kept; a later showing in the same visit would
    // otherwise start from there.
    if (!visit.koffieStartX) visit.koffieStartX = koffie->x;
    koffie->x = *visit.koffieStartX;
    koffie->visible = true;
    engine().sounds().playSound("HandMug_Appears", 0.9);
    world.tween(koffie, 2, {{Prop::X, 100}}, then([this, koffie] {
                    platform::ClipPtr vingers = koffie->childPtr("vingers");
                    platform::ClipPtr hand = koffie->childPtr("hand");
                    const double away = (vingers ? vingers->x : 0) + 500;
                    for (const platform::ClipPtr& part : {vingers, hand}) {
                        if (!part) continue;
                        // Index 0 is the back. The hand goes there after the fingers, so it ends
                        // up behind them.
                        koffie->setChildIndex(part.get(), 0);
                        world.tween(part, 1, {{Prop::X, away}});
                    }
                }));
}

void Podium::showErrorScherm() {
    platform::ClipPtr screen = hiddenPart(world, "error_scherm");
    if (!screen) return;
    screen->visible = true;
    // A count left at nine by an earlier showing would stop addErrorLine at its first call.
    visit.errorLines = 0;
    if (platform::Clip* txt = screen->child("txt"); txt && txt->textField())
        txt->textField()->setText({});
    addErrorLine(screen);
}

void Podium::showHand() {
    platform::ClipPtr hand = hiddenPart(world, "hand");
    if (!hand) return;
    if (!visit.handStart) visit.handStart = platform::Point{hand->x, hand->y};
    hand->x = visit.handStart->x;
    hand->y = visit.handStart->y;
    hand->visible = true;
    const auto press = [this, hand] {
        platform::TweenOptions down;
        down.yoyo = true;
        down.repeat = 1;
        // Runs once the hand has gone down 20 and come back, so the way out is measured from its
        // resting place.
        down.onComplete = [this, hand] {
            world.tween(hand, 1, {{Prop::X, hand->x + 200}, {Prop::Y, hand->y - 500}}, timing(0.2));
        };
        world.tween(hand, 0.2, {{Prop::Y, hand->y + 20}}, down);
        engine().sounds().playSound(anyOf(world, "Key_Press", 5), 1);
        // The wait equals the downward stroke, so the screen vanishes when the hand is at its
        // lowest.
        world.later(0.2, [this] {
            const WorldItem& object = engine().item(1);
            if (platform::Clip* screen = object ? object->child("error_scherm") : nullptr)
                screen->visible = false;
        });
    };
    world.tweenFrom(hand, 1, {{Prop::X, hand->x + 200}, {Prop::Y, hand->y - 500}}, then(press));
}

} // namespace engine::stage
