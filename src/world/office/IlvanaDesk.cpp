// Ilvana at her desk (view 63, and her desk object 63 on wall 1). She wants a coffee,
// later a toastie; once the cake has come she eats a piece of it and leaves her brush
// for the cleaning. From the guests' arrival on her screen shows a promotion.
#include "IlvanaDesk.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kWall = 1;
constexpr int kCoffee = 3;
constexpr int kCakePiece = 19;
constexpr int kBrush = 35;

// The desk's frames.
constexpr int kWantsCoffee = 1;
// Frames 1 to 3 follow her day, while 10 and up are the promotion. makeIlvana relies on that gap
// when it compares with kPromotion.
constexpr int kWithCoffee = 2;
constexpr int kBrushReady = 3;
constexpr int kPromotion = 10;
constexpr int kPromotionOpen = 11;

constexpr const char* kBrushKey = "brush_gepakt";

constexpr const char* kNoSpeaker = "none";
// The page of the studio's next game that her promotion opens.
constexpr const char* kWishlistPage = "wishlist";
constexpr double kSpring = 0.5;

// What she says as the afternoon goes on.
constexpr DayLine kDayLines[] = {
    {keys::kWind, keys::kTaartOrdered, "Ilvana_cake"},
    {keys::kTaartOrdered, keys::kIlvanaCake, "Ilvana_piece"},
    {keys::kIlvanaCake, keys::kAllVuilnis, "Ilvana_cleaning"},
    {keys::kAllVuilnis, keys::kGarlands, "Ilvana_decorate"},
    {keys::kGarlands, keys::kAllPeople, "Ilvana_arrive"},
};

} // namespace

void IlvanaDesk::makeIlvana(const WorldItem& object) {
    if (!object) return;
    UnitEngine& screen = engine();
    if (object->currentFrame() < kPromotion &&
        (screen.getStatus(keys::kAllPeople) != 0 || screen.getProgress(keys::kGameEnded) != 0))
        screen.setFrame(object, kPromotion);
}

void IlvanaDesk::clickIlvana(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    UnitEngine& screen = engine();
    const platform::ClipPtr head = object->childPtr("hoofd");

    if (tapScreen(object)) return;
    if (!set(keys::kIlvanaLunch) && world.feedToastie(head, "Ilvana", selectedNum)) return;
    if (set(keys::kEndBimlow) && !set(keys::kIlvanaLunch) && !talking()) {
        say(object, "Ilvana_lunch", kNoSpeaker);
        return;
    }
    if (selectedNum == kCoffee) {
        takeCoffee(object);
        return;
    }
    if (selectedNum == kCakePiece && !talking()) {
        takeCake(object);
        return;
    }
    if (set(keys::kIlvanaCake) && !set(kBrushKey) && object->currentFrame() != kBrushReady) {
        if (head) head->gotoAndStop(1);
        engine().sounds().stopRadio();
        world.objects->talking = false;
        screen.setFrame(object, kBrushReady);
        say(object, "Ilvana_eating_reward");
        return;
    }
    const platform::ClipPtr brush = object->childPtr("sleutel");
    if (object->currentFrame() == kBrushReady && visible(brush) && world.clickedOn(brush.get())) {
        world.objects->getItem(object.clip, brush, kBrush, kWall);
        screen.makeStatus(kBrushKey);
        return;
    }
    if (typing_.toggle(*object)) return;
    if (talking()) return;
    if (object->currentFrame() == kWantsCoffee && !praten_) {
        praten_ = true;
        say(object, "Ilvana_coffee");
        return;
    }
    if (!praten_ && set(keys::kIlvanaDrink) && set(keys::kBrannikDrink) &&
        set(keys::kSelwykDrink) && !set(keys::kProgrammed)) {
        praten_ = true;
        say(object, "Ilvana_Brannik", kNoSpeaker);
        return;
    }
    sayLineOfTheDay(object, kDayLines);
}

// Her screen after the guests came: a promotion that opens the store page.
bool IlvanaDesk::tapScreen(const WorldItem& object) {
    const int frame = object->currentFrame();
    if (frame != kPromotion && frame != kPromotionOpen) return false;
    const platform::ClipPtr screenPart =
        object->childPtr(frame == kPromotion ? "scherm" : "scherm2");
    if (!screenPart || !world.clickedOn(screenPart.get())) return false;
    if (frame == kPromotion) {
        object->gotoAndStop(kPromotionOpen);
        if (const platform::ClipPtr promo = object->childPtr("scherm2")) {
            fitLabel(engine().language(), *promo, "txt", "Wishlist Now!");
            world.tweenFrom(promo, kSpring, {{Prop::ScaleX, 0.9}}, timing(0, Ease::ElasticOut));
        }
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.5);
        return true;
    }
    const platform::ClipPtr knop = screenPart->childPtr("knop");
    if (knop && world.clickedOn(knop.get())) {
        engine().openPage(kWishlistPage);
        return true;
    }
    object->gotoAndStop(kPromotion);
    if (const platform::ClipPtr back = object->childPtr("scherm"))
        world.tweenFrom(back, kSpring, {{Prop::ScaleX, 0.9}}, timing(0, Ease::ElasticOut));
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.5);
    return true;
}

void IlvanaDesk::takeCoffee(const WorldItem& object) {
    UnitEngine& screen = engine();
    screen.makeStatus(keys::kIlvanaDrink);
    screen.setFrame(object, kWithCoffee, kWall);
    screen.useItem();
    if (const platform::ClipPtr cup = object->childPtr("cup")) world.objects->fallDown(cup);
    say(object, "Ilvana_thanks");
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.5);
}

// The piece of cake: she chews until the next tap on her desk.
void IlvanaDesk::takeCake(const WorldItem& object) {
    UnitEngine& screen = engine();
    screen.useItem();
    if (const platform::ClipPtr head = object->childPtr("hoofd")) head->gotoAndStop(2);
    engine().sounds().playRadio("Ilvana_Munching", 1);
    screen.makeStatus(keys::kIlvanaCake);
    world.objects->talking = true;
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::IlvanaDesk>() {
    using namespace words;
    using Unit = office::IlvanaDesk;
    static constexpr TapRow taps[] = {
        {W, 63, R, always, MOVE(63)},
        {63, 1, R, always, CLICK(clickIlvana)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 63, MAKE(makeIlvana)},
        {63, 1, MAKE(makeIlvana)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
