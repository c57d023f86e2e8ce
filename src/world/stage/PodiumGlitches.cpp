// The glitches: the show's art misbehaving in front of the closed curtain. Acts 4, 7, 9
// and 11 start with one; each acts on object 1 of the view.
#include "ShowVisit.h"
#include "StageShow.h"
#include "engine/managerScreen.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

namespace engine {

namespace {

using platform::Ease;
using platform::Prop;
using services::Sounds;
using stage::then;
using stage::timing;

constexpr int kErrorLines = 9;

// The part of object 1 when it is there and not yet shown.
platform::ClipPtr hiddenPart(const wereld1& world, const char* name) {
    if (!world.thisWorld) return nullptr;
    const WorldItem& object = world.thisWorld->item(1);
    if (!object) return nullptr;
    platform::ClipPtr part = object->childPtr(name);
    return part && !part->visible ? part : nullptr;
}

void addErrorLine(wereld1& world, const platform::ClipPtr& screen) {
    stage::ShowVisit& visit = world.showVisit();
    if (visit.errorLines >= kErrorLines) return;
    ++visit.errorLines;
    Sounds::playSound("Error_Screen", 0.8);
    if (platform::Clip* txt = screen->child("txt"); txt && txt->textField())
        txt->textField()->setText(txt->textField()->text() + "error#098120938213\n");
    world.later(0.3, [&world, screen] { addErrorLine(world, screen); });
}

} // namespace

void wereld1::showProp() {
    platform::ClipPtr prop = hiddenPart(*this, "prop");
    if (!prop) return;
    prop->visible = true;
    tweenFrom(prop, 0.7, {{Prop::Y, prop->y - 500}}, timing(0, Ease::BounceOut));
    tweenFrom(prop, 0.7, {{Prop::X, prop->x + 300}});
    Sounds::playSound("Paper_Prop_Falls", 0.7);
}

void wereld1::showVlieg() {
    platform::ClipPtr vlieg = hiddenPart(*this, "vlieg");
    if (!vlieg) return;
    vlieg->visible = true;
    vlieg->gotoAndStop(2);
    Sounds::playSound("Fly_OnScreen", 0.9);
    platform::ClipRef fly = vlieg;
    tween(vlieg, 3, {{Prop::X, -100}, {Prop::Y, -100}}, then([fly] {
              if (platform::ClipPtr landed = fly.lock()) landed->gotoAndStop(1);
          }));
    if (platform::ClipPtr schaduw = vlieg->childPtr("schaduw"))
        tweenFrom(schaduw, 1, {{Prop::Alpha, 0}}, timing(2));
}

void wereld1::showKoffie() {
    platform::ClipPtr koffie = hiddenPart(*this, "koffie");
    if (!koffie) return;
    stage::ShowVisit& visit = showVisit();
    if (!visit.koffieStartX) visit.koffieStartX = koffie->x;
    koffie->x = *visit.koffieStartX;
    koffie->visible = true;
    Sounds::playSound("HandMug_Appears", 0.9);
    tween(koffie, 2, {{Prop::X, 100}}, then([this, koffie] {
              platform::ClipPtr vingers = koffie->childPtr("vingers");
              platform::ClipPtr hand = koffie->childPtr("hand");
              const double away = (vingers ? vingers->x : 0) + 500;
              for (const platform::ClipPtr& part : {vingers, hand}) {
                  if (!part) continue;
                  koffie->setChildIndex(part.get(), 0);
                  tween(part, 1, {{Prop::X, away}});
              }
          }));
}

void wereld1::showErrorScherm() {
    platform::ClipPtr screen = hiddenPart(*this, "error_scherm");
    if (!screen) return;
    screen->visible = true;
    showVisit().errorLines = 0;
    if (platform::Clip* txt = screen->child("txt"); txt && txt->textField())
        txt->textField()->setText({});
    addErrorLine(*this, screen);
}

void wereld1::showHand() {
    platform::ClipPtr hand = hiddenPart(*this, "hand");
    if (!hand) return;
    stage::ShowVisit& visit = showVisit();
    if (!visit.handStart) visit.handStart = platform::Point{hand->x, hand->y};
    hand->x = visit.handStart->x;
    hand->y = visit.handStart->y;
    hand->visible = true;
    const auto press = [this, hand] {
        platform::TweenOptions down;
        down.yoyo = true;
        down.repeat = 1;
        down.onComplete = [this, hand] {
            tween(hand, 1, {{Prop::X, hand->x + 200}, {Prop::Y, hand->y - 500}}, timing(0.2));
        };
        tween(hand, 0.2, {{Prop::Y, hand->y + 20}}, down);
        Sounds::playSound(stage::anyOf(*this, "Key_Press", 5), 1);
        later(0.2, [this] {
            if (!thisWorld) return;
            const WorldItem& object = thisWorld->item(1);
            if (platform::Clip* screen = object ? object->child("error_scherm") : nullptr)
                screen->visible = false;
        });
    };
    tweenFrom(hand, 1, {{Prop::X, hand->x + 200}, {Prop::Y, hand->y - 500}}, then(press));
}

} // namespace engine
