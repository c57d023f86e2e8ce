// The small cake on its cart. It waits at the entrance until it is rolled in; then it
// stands on its cart at the far end of wall 2, each tap pushes the cart 100 nearer the
// table, and once it is there a tap drops the cake onto the table while the empty cart
// rolls away. From then on a tap on the cake leads to the party view.
#include "CakeCart.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <initializer_list>
#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kDropped = "taart_gevallen";
constexpr const char* kCartPlaced = "wagen_start";
constexpr const char* kCartX = "wagen_plek";
constexpr int kCartStart = 300;
constexpr int kCartStep = 100;
constexpr double kRaised = 40; // the cake and the cart stand this much higher on the cart
constexpr int kCandles = 11;   // k0 to k10
constexpr int kCandleLit = 2;
constexpr int kPartyView = 77;

// Frames of the cake ("taart").
constexpr int kWhole = 1;
constexpr int kSliceGone = 2;
constexpr int kPartyWhole = 5;
constexpr int kPartySliceGone = 7;
constexpr int kAfterTheEnd = 10;

void turnWheels(wereld1& world, const Clip& cart, double degrees, double seconds) {
    for (int n = 1; n <= 4; ++n)
        if (const ClipPtr wheel = cart.childPtr("wiel" + std::to_string(n)))
            world.tween(wheel, seconds, {{Prop::Rotation, wheel->rotation + degrees}},
                        platform::after(0, Ease::Linear));
}

void setUpForTesting(UnitEngine& e) {
    for (const char* key : {keys::kTaartInRoom, kDropped, keys::kTaartOrdered, keys::kPeopleArrive})
        e.makeStatus(key);
    for (int n = 0; n < kCandles; ++n)
        e.makeStatus(keys::kCandle + std::to_string(n), 3);
}

} // namespace

void setUpCake(wereld1& world, const WorldItem& object) {
    if (!object || !world.attached()) return;
    UnitEngine& e = *world.unitEngine();
    if (e.getSetting("testingMode") != 0) setUpForTesting(e);
    Clip* cake = object->child("taart");
    Clip* cart = object->child("wagen");
    if (e.getProgress(keys::kGameEnded) != 0) {
        if (cake) cake->gotoAndStop(kAfterTheEnd);
        if (cart) cart->visible = false;
        return;
    }
    if (e.getStatus(keys::kTaartInRoom) == 0) {
        putAway(*object);
        return;
    }
    if (e.getStatus(kDropped) == 0) {
        if (e.getStatus(kCartPlaced) == 0) {
            e.makeStatus(kCartPlaced);
            e.makeStatus(kCartX, kCartStart);
        }
        const double x = e.getStatus(kCartX);
        for (Clip* part : {cake, cart}) {
            if (!part) continue;
            part->y -= kRaised;
            part->x = x;
        }
    } else if (cart) {
        cart->visible = false;
    }
    if (!cake) return;
    const bool sliceGone = e.getStatus(keys::kPieceTaken) != 0;
    if (world.currentPos > 10)
        cake->gotoAndStop(sliceGone ? kPartySliceGone : kPartyWhole);
    else if (sliceGone)
        cake->gotoAndStop(kSliceGone);
    else
        cake->gotoAndStop(kWhole);
    for (int n = 0; n < kCandles; ++n) {
        const std::string name = std::to_string(n);
        Clip* candle = cake->child("k" + name);
        if (candle && e.getStatus(keys::kCandle + name) != 0) candle->gotoAndStop(kCandleLit);
    }
}

void CakeCart::makeCake(const WorldItem& object) {
    setUpCake(world, object);
}

void CakeCart::clickSmallCake(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    UnitEngine& e = engine();
    if (e.getProgress(keys::kGameEnded) != 0 || moving_) return;
    if (e.getStatus(kDropped) == 0 && object->child("wagen")) {
        const int x = e.getStatus(kCartX);
        if (x > 0)
            roll(object, x - kCartStep);
        else
            drop(object);
        return;
    }
    e.moveRoom(kPartyView);
}

// The cart and the cake roll 100 nearer the table.
void CakeCart::roll(const WorldItem& object, int to) {
    engine().makeStatus(kCartX, to);
    moving_ = true;
    const ClipPtr cart = object->childPtr("wagen");
    const ClipPtr cake = object->childPtr("taart");
    engine().sounds().playRadio("Squeaky_Cart", 0.8);
    if (cake) world.tween(cake, 2, {{Prop::X, static_cast<double>(to)}});
    turnWheels(world, *cart, -1000, 2);
    world.tween(cart, 2, {{Prop::X, static_cast<double>(to)}},
                platform::after(0, Ease::QuadOut, [this] {
                    moving_ = false;
                    engine().sounds().stopRadio();
                }));
}

// The cake drops onto the table and squashes; the empty cart rolls away.
void CakeCart::drop(const WorldItem& object) {
    moving_ = true;
    engine().makeStatus(kDropped);
    const ClipPtr cake = object->childPtr("taart");
    const platform::ClipRef cartRef = object->childPtr("wagen");
    const auto landed = [this, cakeRef = platform::ClipRef(cake), cartRef] {
        moving_ = false;
        if (const ClipPtr c = cakeRef.lock())
            world.tweenFrom(c, 0.7, {{Prop::ScaleY, 0.9}}, platform::after(0, Ease::ElasticOut));
        engine().sounds().playSound("Cake_Plate", 0.8);
        engine().sounds().playSound("Squeaky_Cart_Fade", 0.8);
        if (const ClipPtr cart = cartRef.lock()) {
            world.tween(cart, 20, {{Prop::X, 1000}}, platform::after(0, Ease::Linear));
            turnWheels(world, *cart, -10000, 20);
        }
    };
    engine().sounds().playSound("Woosh10", 0.5);
    if (!cake) {
        landed();
        return;
    }
    world.tween(cake, 0.7, {{Prop::Y, cake->y + kRaised}},
                platform::after(0, Ease::BackIn, landed));
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::CakeCart>() {
    using namespace words;
    using Unit = office::CakeCart;
    static constexpr TapRow taps[] = {{W, 5, R, always, CLICK(clickSmallCake)}};
    static constexpr ObjectRow setUp[] = {{W, 5, MAKE(makeCake)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
