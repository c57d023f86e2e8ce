// The laptop (view 7). The crashed show drops the player here; Brannik's USB stick goes
// into it to publish the game (the keyboard, view 94); after the show and after the end
// its screen follows the day; the second stick from the safe plays a teaser.
#include "Laptop.h"

#include "LaptopParts.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kStage = 10;
constexpr int kPodium = 1; // the stage's object 1
constexpr int kClosedCurtain = 1;
constexpr int kLaptopView = 7;
constexpr int kKeyboardView = 94;
constexpr int kPasswordView = 89;
constexpr int kUsbStick = 10;
constexpr int kSecondStick = 46;
constexpr int kStickInFrame = 2; // the laptop's own recorded frame with the stick in

constexpr const char* kBlinkedKey = "pijl_knipper";

// The mouse slides on its pad.
constexpr double kMouseMinX = 323, kMouseMaxX = 400;
constexpr double kMouseMinY = 200, kMouseMaxY = 300;

// The back arrow blinks once ever, a second after the first arrival.
constexpr double kBlinkDelay = 1;
constexpr double kBlinkHalf = 0.3;
constexpr int kBlinkRepeats = 5;

constexpr const char* kTeaserPage = "teaser";
constexpr const char* kTeaserPageChinese = "teaser_chinese";

} // namespace

Laptop::~Laptop() {
    if (const platform::ClipPtr arrow = blinking_.lock()) arrow->alpha = 1;
}

void Laptop::makeLaptop(const WorldItem& object) {
    if (!object) return;
    UnitEngine& screen = engine();
    if (screen.getProgress(keys::kGameEnded) != 0) {
        screen.setOtherFrame(kPodium, kClosedCurtain, kStage); // where the act selection waits
        if (screen.getSetting("testingMode") != 0) screen.makePrevious(kStage, kLaptopView, true);
    }
    if (const platform::ClipPtr scherm = object->childPtr("scherm"))
        scherm->gotoAndStop(laptopScreenFrame(screen, object->currentFrame() == kStickInFrame));
    if (const platform::ClipPtr stick = object->childPtr("secret_stick"))
        stick->visible = screen.getStatus(keys::kSecretStick) != 0;
    if (const platform::ClipPtr arrow = screen.backArrow()) arrow->alpha = 1;
    if (screen.getStatus(kBlinkedKey) == 0) {
        screen.makeStatus(kBlinkedKey);
        world.later(kBlinkDelay, [this] { blinkTheBackArrow(); });
    }
}

void Laptop::blinkTheBackArrow() {
    UnitEngine& screen = engine();
    if (screen.position() < 5 || screen.position() > 10) return;
    const platform::ClipPtr arrow = screen.backArrow();
    if (!arrow) return;
    platform::TweenOptions blink;
    blink.repeat = kBlinkRepeats;
    blink.yoyo = true;
    blink.onComplete = [this] { blinking_.reset(); };
    blinking_ = arrow;
    world.tween(arrow, kBlinkHalf, {{Prop::Alpha, 0}}, blink);
}

void Laptop::clickLaptop(const WorldItem& object, int selectedNum, bool release) {
    if (!object) return;
    UnitEngine& screen = engine();
    const platform::ClipPtr briefje = object->childPtr("briefje");
    if (release && visible(briefje) && world.clickedOn(briefje.get()))
        screen.moveRoom(kPasswordView);

    if (release && selectedNum == kUsbStick) {
        screen.setFrame(object, kStickInFrame);
        screen.useItem();
        if (const platform::ClipPtr scherm = object->childPtr("scherm"))
            scherm->gotoAndStop(kScreenStickIn);
        screen.makeStatus(keys::kUsbIn);
        engine().sounds().playSound("USBStick_Plug", 0.9);
        return;
    }
    if (release && selectedNum == kSecondStick) {
        if (const platform::ClipPtr stick = object->childPtr("secret_stick")) stick->visible = true;
        screen.makeStatus(keys::kSecretStick);
        screen.useItem();
        makeLaptop(object);
        engine().sounds().playSound("USBStick_Plug", 0.9);
        return;
    }
    const platform::ClipPtr stick = object->childPtr("secret_stick");
    if (release && visible(stick) && world.clickedOn(stick.get())) {
        stick->visible = false;
        screen.makeStatus(keys::kSecretStick, 0);
        screen.setInventory(kSecondStick);
        makeLaptop(object);
        return;
    }
    const platform::ClipPtr mouse = object->childPtr("mouse");
    if (!release && mouse && world.clickedOn(mouse.get())) {
        screen.makeDragThing(mouse, kMouseMinX, kMouseMaxX, kMouseMinY, kMouseMaxY);
        engine().sounds().playRadio("slider", 0.1, true);
        return;
    }
    if (release) tapScreen(object);
}

void Laptop::tapScreen(const WorldItem& object) {
    const platform::ClipPtr scherm = object->childPtr("scherm");
    if (!scherm || !world.clickedOn(scherm.get())) return;
    switch (scherm->currentFrame()) {
    case kScreenStickIn:
        engine().moveRoom(kKeyboardView);
        break;
    case kScreenAfterEnd:
        engine().moveRoom(kStage);
        break;
    case kScreenSecondStick:
        engine().openPage(kTeaserPage);
        break;
    case kScreenSecondStickChinese:
        engine().openPage(kTeaserPageChinese);
        break;
    default:
        break; // before the stick and after the show the screen only shows the day
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Laptop>() {
    using namespace words;
    using Unit = office::Laptop;
    static constexpr TapRow taps[] = {{7, 1, PR, always, CLICK(clickLaptop)}};
    static constexpr ObjectRow setUp[] = {{7, 1, MAKE(makeLaptop)}};
    static constexpr ObjectRow everyFrameAfter[] = {{7, 1, SLIDER}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
